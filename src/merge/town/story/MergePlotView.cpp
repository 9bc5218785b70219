/*
 * Runs a building's story as a chat list with two ways in: `Init` tells a completed task's lines
 * tap by tap, below the history of earlier tasks, and `InitFinishPlot` lays out what has been told
 * so far at once. `_stage` decides which buttons show and whether a tap tells another line. When
 * the lines run out, the open row of the due task is added; paying there comes back as an event
 * that closes the view or starts the next lines in the same list. `Begin` must come first, since
 * it sets the building and level that the later steps read.
 */
#include "merge/town/story/MergePlotView.h"

#include <array>

#include "assets/atlases/DynamicAtlasMgr.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutController.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/state/MergeData.h"
#include "merge/town/map/TownManager.h"
#include "merge/town/story/MergePlotBuildItem.h"
#include "merge/town/story/MergePlotItem.h"
#include "merge/town/tasks/BuildTask.h"

namespace Game {
namespace {

using namespace Stagecraft;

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
    BindButton("Container/TopBtn", Bind(this, &MergePlotView::SetScrollRectTop));
}

void MergePlotView::PlayPopupAnimation() {
    constexpr float kDrop = 1920;
    constexpr float kSeconds = 0.3f;
    BaseView::PlayPopupAnimation();
    _isShowing = true;
    const std::array<Ref<GameObject>, 2> parts{Child("Container"), Child("BlackMask")};
    // Ended or stopped, as a switch between the home's places stops every tween, the fall is over: the story stands
    // in its place and takes taps.
    const Tween fall = Tween::Sequence(this).OnKill(Bind(this, [this, parts] {
        if (_isShowing) {
            for (const Ref<GameObject>& part : parts) {
                part->SetLocalY(0);
            }
            OnShowCompleted();
        }
    }));
    // Both parts are inserted at time 0, so they fall together instead of one after the other.
    for (const Ref<GameObject>& part : parts) {
        part->SetLocalY(kDrop);
        fall.Insert(0, Tween::LocalMoveY(part, 0, kSeconds));
    }
}

void MergePlotView::Begin(int buildId, int buildLevel) {
    _buildId = buildId;
    _buildLevel = buildLevel;
    for (const Ref<GameObject>& entry : List()->Children()) {
        // Destroyed at once, because new rows join this list and its layout is rebuilt within the
        // same call; old rows that lingered would be measured with them.
        entry->DestroyNow();
    }
    Write(Node(), kTitle, BuildTask::Title(buildId, buildLevel));
    Show(Node(), "Container/TopBtn", false);
}

void MergePlotView::Init(int orderId) {
    Log::Info("MergePlotVeiw!!!! Init");
    const MergeBuildingTaskConf& table = MergeBuildingTaskConf::Get();
    Begin(table.GetBuildId(orderId), table.GetLevel(orderId));
    // The history goes in before the first new line, so that the rows stand in the order of the
    // telling, and the scroll comes last, when all of them are there.
    InitBeforePlot(orderId);
    InitCurFirstPlot(orderId);
    SetScrollRectDown();
}

void MergePlotView::InitBeforePlot(int orderId) const {
    Log::Info("InitBeforePlot!!!");
    // At level 1 there is no history, even if earlier tasks of that level had lines.
    if (_buildLevel == 1) {
        Log::Info("buildLevel == 1 Return!!!");
        return;
    }
    for (const int task : Tasks()) {
        // Relies on ids that grow in the order of the tasks. The task itself is left out, as its
        // lines are told next. A task without lines leaves no finished row here, whereas
        // `InitCurPlot` adds one for it.
        if (task < orderId && MergePlotConfig::HavePlot(task)) {
            AddLines(task);
            CreateFinishItem(task);
        }
    }
}

void MergePlotView::InitFinishPlot(int buildId) {
    Log::Info("InitFinishPlot!!!");
    MergeData& merge = MergeData::Current();
    const bool isComplete = merge.IsFinishAllBuildTask(buildId);
    if (isComplete) {
        Begin(buildId, merge.GetBuildLevelById(buildId));
        Log::Info("InitFinishedAllPlot!!!");
        InitCurPlot();
        // Must follow `Begin`, which writes the ordinary title into the same label.
        InitMaxLevelTitle();
    } else {
        // The pictures of every line go to the atlas in one batch.
        const DynamicAtlasDispose batch;
        Begin(buildId, merge.GetBuildLevelById(buildId));
        Log::Info("InitCurPlot!!!");
        InitCurPlot();
    }
    SetStage(isComplete ? Stage::Complete : Stage::Told);
    Show(Node(), "Container/TopBtn");
    SetScrollRectDown();
}

void MergePlotView::InitCurPlot() {
    const int latest = MergeData::Current().GetMaxTaskIdByBuildId(_buildId);
    for (const int task : Tasks()) {
        if (task <= latest) {
            AddLines(task);
            // The latest task is followed by the open row in place of a finished one. With tasks
            // 1, 2 and 3 and a latest of 2, the list holds the lines of 1, a finished row, the
            // lines of 2 and the open row; task 3 is not told yet.
            task < latest ? CreateFinishItem(task) : AddOpenRow();
        }
    }
}

void MergePlotView::InitMaxLevelTitle() const {
    // Set by its key, so that the title follows a change of language.
    Child<ZDLocalizedText>(kTitle)->SetLocalized(fmt::format("BuildingTask.title{}_finish", _buildId),
                                                 LocalizedFileTag::Merge_BuildTask);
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
    // Goes by `_buildLevel`, so the tasks of levels above the one given to `Begin` do not appear.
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

void MergePlotView::CreateFinishItem(int orderId) const {
    AddRow(List(), orderId, PlotBuildItemType::Finish);
}

void MergePlotView::AddOpenRow() {
    const MergeData& merge = MergeData::Current();
    // With no task left there is no row to add, and `_nextOrderId` keeps its former value.
    if (merge.IsFinishAllBuildTask(_buildId)) {
        return;
    }
    _nextOrderId = merge.GetCurLastBuildTask(_buildId);
    // After an upgrade the story was of the level just finished; the job below it is of the next.
    Write(Node(), kTitle, BuildTask::Title(_buildId, MergeBuildingTaskConf::Get().GetLevel(_nextOrderId)));
    const Ref<MergePlotBuildItem> row = AddRow(List(), _nextOrderId, PlotBuildItemType::Build);
    row->OnClosePlotView += Bind(this, &MergePlotView::OnCloseClicked);
    row->OnContinuePlot += Bind(this, &MergePlotView::EnterNextOrderPlot);
}

void MergePlotView::EnterNextOrderPlot() {
    if (_nextOrderId == 0) {
        Log::Info("_nextOrderId == 0!!!!");
        return;
    }
    Log::Info("EnterNextOrderPlot!!!!!");
    // This is still the task of the row just paid: `_nextOrderId` moves on when the next open row
    // is added, which happens after this task's lines.
    InitCurFirstPlot(_nextOrderId);
    ScrollRectDownAni();
}

void MergePlotView::InitCurFirstPlot(int orderId) {
    _mergePlotConfigItemList = MergePlotConfig::LinesOf(orderId);
    _linesShown = 0;
    SetStage(Stage::Telling);
    Show(Node(), "Container/TopBtn", false);
    // The first line appears without waiting for a tap. A task that has no lines goes straight to
    // the open row and `Told`.
    NextPlotItem(true);
}

void MergePlotView::NextPlotItem(bool isAnimated) {
    // The open row takes a step of its own after the last line. With three lines, the first shows
    // at the start, two taps bring the others, and a third tap adds the row.
    if (_linesShown == _mergePlotConfigItemList.size()) {
        AddOpenRow();
        return SetStage(Stage::Told);
    }
    // The count moves on even when `Create` gives nothing for the line. `SkipCurPlot` depends on
    // that, as its loop ends when the lines are used up.
    if (const auto line = MergePlotItem::Create(*_mergePlotConfigItemList[_linesShown++], _buildId, List());
        line && isAnimated) {
        line->PlayAnimation();
    }
}

void MergePlotView::OnPointerClick(const PointerEventData&) {
    if (_stage == Stage::Telling && !IsAnimating()) {
        NextPlotItem(true);
        ScrollRectDownAni();
    }
}

void MergePlotView::SkipCurPlot() {
    while (_stage == Stage::Telling) {
        NextPlotItem(false);
    }
    SetScrollRectDown();
}

Ref<ScrollRect> MergePlotView::UpdateRectUI() {
    // A scroll still running would write its position over the one the caller is about to set. The
    // rebuild comes before any position is read or set, because a position is a fraction of the
    // content's height, which new rows have changed.
    _scrolling.Kill();
    LayoutController::ForceRebuildLayoutImmediate(*List());
    return Child<ScrollRect>("Container/ScrollView");
}

void MergePlotView::SetScrollRectTop() {
    // 1 is the top of the content and 0 the bottom.
    UpdateRectUI()->SetVerticalNormalizedPosition(1);
}

void MergePlotView::SetScrollRectDown() {
    Log::Info("SetScrollRectDown!!!!");
    UpdateRectUI()->SetVerticalNormalizedPosition(0);
}

void MergePlotView::ScrollRectDownAni() {
    const Ref<ScrollRect> scroll = UpdateRectUI();
    _scrolling = Tween::Value(scroll, scroll->VerticalNormalizedPosition(), 0, Frames(8),
                              [scroll](float position) { scroll->SetVerticalNormalizedPosition(position); });
}

void MergePlotView::ClosePlotViewAndCheckLevelUp() {
    Log::Info("ClosePlotViewAndCheckLevelUp!!!!");
    OnCloseClicked();
    // The view closes first; the level-up check is left out when there is no current town.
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
        // Takes the same way out as the button shown at this stage. While lines are being told, or
        // buttons are disabled, the key does nothing, yet the answer is still true.
        _stage == Stage::Told ? ClosePlotViewAndCheckLevelUp() : CloseAllFinishPlotView();
    }
    return true;
}

}  // namespace Game
