/*
 * Shows a building level's tasks as a row of pages with a dot for each, opens at the task that is
 * due, and lets the player pay for it. Init builds pages and dots in the same order, so one index
 * serves both, and hands SplashCurPageList to the scroll view to keep the dots in step. Upgrade
 * completes the stored task and closes the view. The dots are cleared at the next Init, but the
 * pages when the dismissal completes.
 */
#include "merge/town/tasks/MergeTaskView.h"

#include "app/views/AlertManager.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutController.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/scrolling/PageScrollview.h"
#include "home/screen/HomeView.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/state/MergeData.h"
#include "merge/town/map/TownManager.h"
#include "merge/town/tasks/BuildTask.h"

namespace Game {

using namespace Stagecraft;

void MergeTaskView::Awake() {
    TownViewBase::Awake();
    BindButton("UpgradeBtn", Bind(this, &MergeTaskView::Upgrade));
    BindButton("UnUpgradeBtn", Bind(this, [this] { BuildTask::ShowShortageTip(*Container().Child("UnUpgradeBtn")); }));
    BindButton("TopRoot/TitleImg/PlotBtn", Bind(this, [this] { OpenStory(); }));
}

void MergeTaskView::Init(int buildId, int buildLevel) {
    constexpr float kPageWidth = 882;
    _curBuildId = buildId;
    _curTaskId = MergeData::Current().GetCurLastBuildTask(buildId);
    Write(Container(), "TopRoot/TitleImg/TitleTxt", BuildTask::Title(buildId, buildLevel));
    BuildTask::ShowRewards(_curTaskId, Container().Child("RewardsList"));

    const std::vector<int> tasks = MergeBuildingTaskConf::Get().GetTaskLists(buildId, buildLevel);
    const Ref<GameObject> dots = Container().Child("PageList");
    for (const Ref<GameObject>& dot : dots->Children()) {
        dot->DestroyNow();
    }
    for (const int taskId : tasks) {
        AddPage(taskId);
        Spawn("Merge/UI/TaskPageItem", dots);
    }
    // The due task has to be in this level's list: for a missing one find answers the end, and the
    // index would be one past the last page.
    const int index = static_cast<int>(std::ranges::find(tasks, _curTaskId) - tasks.begin());
    SplashCurPageList(index);
    // The view is reused, and OnCloseClicked left the scrolling off.
    Scroll().Enable(true);
    // The row needs its width first, or the scroll view would pull it back.
    LayoutController::ForceRebuildLayoutImmediate(*RequireListRoot());
    // The row moves left by one page width for each page before the due one: index 2 puts it at
    // -1764.
    RequireListRoot()->GetRectTransform()->SetAnchoredPosition({index * -kPageWidth, 0});
    Container()
        .Child<PageScrollview>("RequireScrollView")
        ->InitPage(index, static_cast<int>(tasks.size()), Bind(this, &MergeTaskView::SplashCurPageList));

    const bool canPay = BuildTask::IsCanFinishRequire(_curTaskId);
    Show(Container(), "UpgradeBtn", canPay);
    Show(Container(), "UnUpgradeBtn", !canPay);
    // The tutorial's task has no story.
    Show(Container(), "TopRoot/TitleImg/PlotBtn", buildId != 1 || buildLevel != 2);
}

void MergeTaskView::AddPage(int taskId) {
    constexpr int kFontSize = 40;
    constexpr float kShortShift = -15;
    // Only the due task lists its needs. The others get a plain page, which differs by whether the
    // task is finished.
    if (taskId != _curTaskId) {
        const bool isDone = MergeData::Current().IsFinishBuildTask(_curBuildId, taskId);
        Spawn(isDone ? "Merge/UI/TaskFinishTip1" : "Merge/UI/TaskFinishTip2", RequireListRoot());
        return;
    }
    const Ref<GameObject> page = Spawn("Merge/UI/TaskRequireList", RequireListRoot());
    BuildTask::ShowNeeds(taskId, "Merge/UI/TaskRequireItem", page->Child("RequireList"), kFontSize, kShortShift);
    page->Child<ZDButton>("HelpBtn")->OnClickedEvent +=
        Bind(this, [] { AlertManager::Instance().PopView(AlertType::MaterialHelpView); });
}

ScrollRect& MergeTaskView::Scroll() const {
    return *Container().Child<ScrollRect>("RequireScrollView");
}

void MergeTaskView::OnCloseClicked() {
    Scroll().Enable(false);
    PlayDismissAnimaton(true);
}

// Dots are matched by their place among their siblings, so PageList may hold nothing but dots.
void MergeTaskView::SplashCurPageList(int index) const {
    for (const Ref<GameObject>& dot : Container().Child("PageList")->Children()) {
        Show(*dot, "Select", dot->SiblingIndex() == index);
        Show(*dot, "Normal", dot->SiblingIndex() != index);
    }
}

void MergeTaskView::Upgrade() {
    const BuildTask::Outcome outcome = BuildTask::Complete(_curTaskId);
    if (outcome == BuildTask::Outcome::Refused) {
        return;
    }
    const Ref<GameObject> layer = HomeView::Instance()->Node();
    // A task that raises the building is announced at once. Otherwise the town gets a callback
    // with the flight to show the plot view; it is bound to the town and holds a copy of the task
    // id, because this view closes meanwhile and may be given another task.
    if (outcome == BuildTask::Outcome::Upgraded) {
        BuildTask::FlyRewards(_curTaskId, layer);
        BuildTask::AnnounceUpgrade(_curTaskId);
    } else {
        const Ref<TownManager> town = TownManager::Current();
        BuildTask::FlyRewards(_curTaskId, layer, Bind(town, [town, id = _curTaskId] { town->ShowMergePlotView(id); }));
    }
    std::exchange(OnUpgradeFinished, {}).Run();
    PlayDismissAnimaton(false);
}

void MergeTaskView::OnDismissCompleted(bool isCloseButton) {
    // The pages go before the base raises OnDismissView. A listener that opened the view again
    // would otherwise lose its new pages here.
    for (const Ref<GameObject>& page : RequireListRoot()->Children()) {
        page->DestroyNow();
    }
    TownViewBase::OnDismissCompleted(isCloseButton);
}

}  // namespace Game
