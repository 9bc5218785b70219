#include "merge/town/story/MergePlotView.h"

#include "economy/presentation/Stagecraft.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutController.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/state/MergeData.h"
#include "merge/town/map/TownManager.h"
#include "merge/town/story/MergePlotBuildItem.h"
#include "merge/town/story/MergePlotItem.h"
#include "merge/town/tasks/BuildTask.h"

namespace Game {
namespace {

using namespace Stagecraft;

constexpr float kScrollSeconds = Frames(8);
constexpr std::string_view kTitle = "Container/Image/TitleText";

Ref<MergePlotBuildItem> AddRow(const Ref<GameObject>& list, int orderId, PlotBuildItemType type) {
    const Ref<MergePlotBuildItem> row = Spawn("Merge/UI/MergePlotBuildItem", list)->Add<MergePlotBuildItem>();
    row->Init(orderId, type);
    return row;
}

}  // namespace

void MergePlotView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/CloseBtn", Bind(this, &MergePlotView::ClosePlotViewAndCheckLevelUp));
    BindButton("Container/FinishBtn", Bind(this, &MergePlotView::CloseAllFinishPlotView));
    BindButton("Container/SkipBtn", Bind(this, &MergePlotView::SkipCurPlot));
    BindButton("Container/TopBtn",
               Bind(this, [this] { Child<ScrollRect>("Container/ScrollView")->SetVerticalNormalizedPosition(1); }));
}

void MergePlotView::PlayPopupAnimation() {
    constexpr float kDrop = 1920;
    constexpr float kSeconds = 0.3f;
    BaseView::PlayPopupAnimation();
    _isShowing = true;
    const Tween fall = Tween::Sequence(this).OnComplete(Bind(this, [this] { OnShowCompleted(); }));
    for (const Ref<GameObject>& part : {Child("Container"), Child("BlackMask")}) {
        part->SetLocalY(kDrop);
        fall.Insert(0, Tween::LocalMoveY(part, 0, kSeconds));
    }
}

void MergePlotView::Begin(int buildId, int buildLevel) {
    _buildId = buildId;
    _buildLevel = buildLevel;
    for (const Ref<GameObject>& entry : List()->Children()) {
        entry->DestroyNow();
    }
    Write(Node(), kTitle, BuildTask::Title(buildId, buildLevel));
    Show(Node(), "Container/TopBtn", false);
}

void MergePlotView::Init(int orderId) {
    const MergeBuildingTaskConf& table = MergeBuildingTaskConf::Get();
    Begin(table.GetBuildId(orderId), table.GetLevel(orderId));
    for (const int task : Tasks()) {
        if (task < orderId && MergePlotConfig::HavePlot(task)) {
            AddLines(task);
            AddFinishedRow(task);
        }
    }
    Tell(orderId);
    ScrollDown(0);
}

void MergePlotView::InitFinishPlot(int buildId) {
    MergeData& merge = MergeData::Current();
    Begin(buildId, merge.GetBuildLevelById(buildId));
    const int latest = merge.GetMaxTaskIdByBuildId(buildId);
    for (const int task : Tasks()) {
        if (task <= latest) {
            AddLines(task);
            task < latest ? AddFinishedRow(task) : AddOpenRow();
        }
    }
    const bool isComplete = merge.IsFinishAllBuildTask(buildId);
    if (isComplete) {
        Write(Node(), kTitle, BuildTask::Text(fmt::format("BuildingTask.title{}_finish", buildId)));
    }
    SetStage(isComplete ? Stage::Complete : Stage::Told);
    Show(Node(), "Container/TopBtn");
    ScrollDown(0);
}

void MergePlotView::SetStage(Stage stage) {
    _stage = stage;
    Show(Node(), "Container/SkipBtn", stage == Stage::Telling);
    Show(Node(), "Container/Continue", stage == Stage::Telling);
    Show(Node(), "Container/CloseBtn", stage == Stage::Told);
    Show(Node(), "Container/FinishBtn", stage == Stage::Complete);
}

std::vector<int> MergePlotView::Tasks() const {
    std::vector<int> tasks;
    for (int level = 1; level <= _buildLevel; ++level) {
        std::ranges::copy(MergeBuildingTaskConf::Get().GetTaskLists(_buildId, level), std::back_inserter(tasks));
    }
    return tasks;
}

void MergePlotView::AddLines(int orderId) const {
    for (const MergePlotConfigItem* line : MergePlotConfig::LinesOf(orderId)) {
        MergePlotItem::Create(*line, _buildId, List());
    }
}

void MergePlotView::AddFinishedRow(int orderId) const {
    AddRow(List(), orderId, PlotBuildItemType::Finish);
}

void MergePlotView::AddOpenRow() {
    const MergeData& merge = MergeData::Current();
    if (merge.IsFinishAllBuildTask(_buildId)) {
        return;
    }
    const int orderId = merge.GetCurLastBuildTask(_buildId);
    const Ref<MergePlotBuildItem> row = AddRow(List(), orderId, PlotBuildItemType::Build);
    row->OnClosePlotView += Bind(this, &MergePlotView::OnCloseClicked);
    row->OnContinuePlot += Bind(this, [this, orderId] {
        Tell(orderId);
        ScrollDown(kScrollSeconds);
    });
}

void MergePlotView::Tell(int orderId) {
    _lines = MergePlotConfig::LinesOf(orderId);
    _linesShown = 0;
    SetStage(Stage::Telling);
    Show(Node(), "Container/TopBtn", false);
    NextPlotItem(true);
}

void MergePlotView::NextPlotItem(bool isAnimated) {
    if (_linesShown == _lines.size()) {
        AddOpenRow();
        return SetStage(Stage::Told);
    }
    if (const auto line = MergePlotItem::Create(*_lines[_linesShown++], _buildId, List()); line && isAnimated) {
        line->PlayAnimation();
    }
}

void MergePlotView::OnPointerClick(const PointerEventData&) {
    if (_stage == Stage::Telling && !IsAnimating()) {
        NextPlotItem(true);
        ScrollDown(kScrollSeconds);
    }
}

void MergePlotView::SkipCurPlot() {
    while (_stage == Stage::Telling) {
        NextPlotItem(false);
    }
    ScrollDown(0);
}

void MergePlotView::ScrollDown(float seconds) {
    const Ref<ScrollRect> scroll = Child<ScrollRect>("Container/ScrollView");
    LayoutController::ForceRebuildLayoutImmediate(*List());
    _scrolling.Kill();
    _scrolling = Tween::Value(scroll, scroll->VerticalNormalizedPosition(), 0, seconds,
                              [scroll](float position) { scroll->SetVerticalNormalizedPosition(position); });
}

void MergePlotView::ClosePlotViewAndCheckLevelUp() {
    OnCloseClicked();
    if (const Ref<TownManager>& town = TownManager::Current()) {
        town->CheckPlayLevelUp();
    }
}

void MergePlotView::CloseAllFinishPlotView() {
    OnCloseClicked();
    TownManager::RestoreInterface();
}

bool MergePlotView::OnKeyBackClicked() {
    if (IsButtonEnable() && _stage != Stage::Telling) {
        _stage == Stage::Told ? ClosePlotViewAndCheckLevelUp() : CloseAllFinishPlotView();
    }
    return true;
}

}  // namespace Game
