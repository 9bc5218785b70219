/*
 * Plugs the weekly missions into the home screen, the reward notices and the data hooks.
 * RegisterMissions does the wiring: component types, the notice source, the mission tasks, two
 * right-column buttons and a callback for settled data. The button checks, the callback and
 * NextNotice share one controller whose data may still be unbound, so they try to bind it before
 * reading it. The form stored in that data then decides which button is enabled and which row
 * prefab a notice uses.
 */
#include "events/missions/RegisterMissions.h"

#include "app/data/DataHooks.h"
#include "app/views/AlertManager.h"
#include "assets/ResManager.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/missions/MissionButtons.h"
#include "events/missions/MissionRows.h"
#include "events/missions/MissionTasks.h"
#include "events/missions/MissionViews.h"
#include "events/missions/WeeklyMissionController.h"
#include "events/missions/WeeklyMissionData.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/RightColumnOrder.h"
#include "home/screen/HomeView.h"

namespace Game {
namespace {

using namespace WeeklyMission;

WeeklyMissionController& Controller() {
    return WeeklyMissionController::Instance();
}

/// The next task-completed notice: a row of the live form bound to the task as it stood before the report.
std::optional<RewardsEffect::TaskNotice> NextNotice() {
    WeeklyMissionController& controller = Controller();
    const std::optional<TaskCompletedParam> event = controller.GetNextTaskCompletedEvent();
    if (!event) {
        return std::nullopt;
    }
    // The form is read from the data just below without another check, so an unbound controller
    // has to be bound first.
    if (!controller.Data()) {
        controller.Init();
    }
    const WeeklyMissionType form = controller.Data()->MissionType;
    WeeklyMissionTask task;
    task.TaskType = event->TaskType;
    task.CurrentStage = event->Stage;
    task.CurrentProgress = event->OldProgress;
    task.StageTargets = WeeklyMissionHelper::GetTaskStageTargets(form, event->TaskType);
    // One unclaimed flag per target keeps both lists the same length: three targets give three
    // false flags.
    task.StageClaimed.assign(task.StageTargets.size(), false);
    const bool puzzle = form == WeeklyMissionType::Type2;
    const Ref<GameObject> tip = ResManager::PrefabInstantiate(puzzle ? "Alert/Common/WeeklyMission/MissionsItemTip2"
                                                                     : "Alert/Common/WeeklyMission/MissionsItemTip1");
    const Ref<GameObject> item = tip ? tip->Child("MissionsItem") : nullptr;
    Ref<MissionTaskRow> row;
    if (puzzle) {
        if (const auto puzzleRow = item ? item->Get<WeeklyMission2TaskItem>() : nullptr) {
            puzzleRow->Init(task, event->TaskIndex, event->Stage, false);
            row = puzzleRow;
        }
    } else if (const auto gemRow = item ? item->Get<WeeklyMissionTaskItem>() : nullptr) {
        gemRow->Init(task, event->TaskIndex, event->Stage);
        row = gemRow;
    }
    // A tip without a usable row has to be destroyed here, since no notice is returned that could
    // carry it.
    if (!row) {
        if (tip) {
            tip->Destroy();
        }
        return std::nullopt;
    }
    // The row is tested again when the effect plays, because the tip may have been destroyed since
    // the notice was made.
    return RewardsEffect::TaskNotice{tip, SelfContained([row] {
                                         if (row) {
                                             row->PlayCompleteEffect();
                                         }
                                     })};
}

// Reports back through closed on both paths: at once when no view could be opened, otherwise when
// the view is dismissed.
void OpenView(AlertType type, const Action<>& closed) {
    if (const Ref<HomeView> home = HomeView::Instance()) {
        home->RemoveGuideView();
    }
    const Ref<BaseView> view = AlertManager::Instance().PopView<BaseView>(type);
    if (!view) {
        closed();
        return;
    }
    view->OnAlertDidDismiss += SelfContained([closed](BaseView*) { closed(); });
}

/// Binds the controller for a player past level 80, so that the mission runs from the start of play.
void InitForPlayer() {
    // The data test keeps an already bound controller from being initialised again, as this runs
    // with each button check.
    if (!Controller().Data() && WeeklyMissionHelper::IsCanOpen()) {
        Controller().Init();
    }
}

bool IsFormRunning(WeeklyMissionType form) {
    InitForPlayer();
    const WeeklyMissionData* data = Controller().Data();
    // IsOpen comes first on purpose: data may be null after InitForPlayer, and the later tests
    // dereference it.
    return Controller().IsOpen() && data->MissionType == form && !data->IsFinish();
}

void RegisterButtons() {
    // Both buttons are registered, but their checks compare one stored form with two different
    // values, so at most one is enabled at a time.
    HotButtonController::Registry().Add(
        RightColumnOrder(HomeButtonType::WeeklyMission1),
        {.Type = HomeButtonType::WeeklyMission1,
         .Side = HotButton::Column::Right,
         .IsEnable = [] { return IsFormRunning(WeeklyMissionType::Type1); },
         .AddressableKey = [] { return "Common/Button/WeeklyMission1Button"; },
         .OnClick = [](const Action<>& closed) { OpenView(AlertType::WeeklyMission1View, closed); }});
    HotButtonController::Registry().Add(
        RightColumnOrder(HomeButtonType::WeeklyMission2),
        {.Type = HomeButtonType::WeeklyMission2,
         .Side = HotButton::Column::Right,
         .IsEnable = [] { return IsFormRunning(WeeklyMissionType::Type2); },
         .AddressableKey = [] { return "Common/Button/WeeklyMission2Button"; },
         .OnClick = [](const Action<>& closed) { OpenView(AlertType::WeeklyMission2View, closed); }});
}

}  // namespace

void RegisterMissions() {
    RegisterComponents<WeeklyMission1View, WeeklyMission2View, WeeklyMissionTaskItem, WeeklyMission2TaskItem,
                       WeeklyMission1Button, WeeklyMission2Button, UIMission1TipView, UIMission2TipView,
                       WeeklyMission1HelpView, WeeklyMission2HelpView>();
    RewardsEffect::TaskNotices() = &NextNotice;
    RegisterMissionTasks();
    RegisterButtons();
    DataHooks::Instance().Settled.Add(RightColumnOrder(HomeButtonType::WeeklyMission1), [](bool&) {
        // Read at the start, while the data folder is known to be the player's, also for a player who cannot have the
        // missions yet: read once they can, the folder could be away or another could stand in its place.
        WeeklyMissionData::Current();
        // Has no effect while the player cannot open the missions; the button checks try again
        // later through IsFormRunning.
        InitForPlayer();
    });
}

}  // namespace Game
