/*
 * Builds the home queue's weekly mission tasks and decides when each is due and what it opens. The
 * start task either points the player to the home button with a guide or opens the running form's
 * view, while the two form tasks show the button guide alone. Both guide routes raise the
 * controller's guide flag, which the mission view's StartGuide later takes down. The tasks share
 * the controller's data, and the code that dereferences it unchecked relies on Init having run
 * first. The staging functions prepare a player and mission data for a task to run on.
 */
#include "events/missions/MissionTasks.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "events/missions/WeeklyMissionController.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "home/screen/HomeButtonType.h"
#include "home/screen/HomeView.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"

namespace Game::WeeklyMission {
namespace {

constexpr float kTouchRelease = 30;

WeeklyMissionController& Controller() {
    return WeeklyMissionController::Instance();
}

// Whatever is not Type1 gets the second form's button, so a third type would need its own case
// both here and in ViewOf.
HomeButtonType ButtonOf(WeeklyMissionType type) {
    return type == WeeklyMissionType::Type1 ? HomeButtonType::WeeklyMission1 : HomeButtonType::WeeklyMission2;
}

AlertType ViewOf(WeeklyMissionType type) {
    return type == WeeklyMissionType::Type1 ? AlertType::WeeklyMission1View : AlertType::WeeklyMission2View;
}

/// The hot-button guide of a form: it empties the queue so that the button can be tapped, and the task completes
/// all the same, as nothing waits for it.
void ShowButtonGuide(WeeklyMissionType type, const Action<>& done) {
    // The flag goes up before the button shows and stays up after done has run. While it is up,
    // CloseExpired in the mission views refuses to close, so StartGuide has to clear it even when
    // it has no guide to play.
    Controller().SetIsInGuide(true);
    EventPopups::ShowButton(ButtonOf(type));
    if (const Ref<HomeView> home = HomeView::Instance()) {
        home->ShowHotButtonGuide(ButtonOf(type));
    }
    done();
}

// Due while the button guide or the first popup is still ahead. Once both are behind, it is due
// only for a mission with no time left and rewards unclaimed. Init runs after the opening check
// and before Data is dereferenced, and RunStart relies on that same Init.
bool IsStartEnable() {
    if (!WeeklyMissionHelper::IsCanOpen()) {
        return false;
    }
    Controller().Init();
    const WeeklyMissionData& data = *Controller().Data();
    if (!data.IsFinishGuide() || !data.IsShowPopup()) {
        return true;
    }
    return data.GetRemainTime() == 0 && data.HasUnclaimedRewards();
}

void RunStart(Action<> complete) {
    EventSystemHelper::SetTouchEnable(true, kTouchRelease);
    // The callback is moved away here, so both branches below must finish through done and not
    // through complete.
    const Action<> done = EventPopups::Once(std::move(complete));
    WeeklyMissionData& data = *Controller().Data();
    if (data.IsFinishGuide()) {
        // The popup mark is saved before the view opens, so it does not depend on how the view is
        // closed.
        if (!data.IsShowPopup()) {
            data.SetShowPopup();
            data.Save();
        }
        EventPopups::Pop(ViewOf(data.MissionType), ButtonOf(data.MissionType), done);
        return;
    }
    // The guide counts as the first popup too. With both marks set, IsStartEnable stays false
    // until the time is up with rewards left.
    data.SetShowPopup();
    data.SetFinishGuide();
    ShowButtonGuide(data.MissionType, done);
}

/// The button guide of `form` alone, due on its days while the running mission's first-time guide is ahead.
MainTask FormGuideTask(EMainTaskType kind, WeeklyMissionType form) {
    // Unlike the start task, this one does not call Init, so it has to cope with null data: the
    // check then says not due, and a run still shows the guide but marks nothing.
    return {.TaskType = kind,
            .IsEnable =
                [form] {
                    const WeeklyMissionData* data = Controller().Data();
                    return WeeklyMissionHelper::IsCanOpen() && WeeklyMissionHelper::GetCurrentMissionType() == form &&
                           data && !data->IsFinishGuide();
                },
            .Run =
                [kind, form](Action<> complete) {
                    EventSystemHelper::SetTouchEnable(true, kTouchRelease);
                    Log::Info("MainTask{} Run!!!!!", EnumName(kind));
                    if (WeeklyMissionData* data = Controller().Data()) {
                        data->SetFinishGuide();
                    }
                    ShowButtonGuide(form, EventPopups::Once(std::move(complete)));
                }};
}

/// The first task has reached its first target while the player was away, and its notice waits.
void StageNotices(TaskStage) {
    // Has to come first, as its Init comes before the data is dereferenced below.
    StageMissionPlayer();
    WeeklyMissionData& data = *Controller().Data();
    if (std::vector<WeeklyMissionTask>* tasks = data.LiveTasks(); tasks && !tasks->empty()) {
        WeeklyMissionTask& first = tasks->front();
        const int old = first.CurrentProgress;
        // Progress is only raised, never lowered. With a target of 10 and an old progress of 3 it
        // asks for 10, and the notice then carries 7 as added; an old progress of 12 asks for 12
        // again. The notice reads CurrentProgress back, so it reports what the task really holds.
        first.SetProgress(std::max(old, first.GetTaskTarget(1)));
        Controller().AppendTaskCompletedEvent({.TaskIndex = 0,
                                               .Stage = 1,
                                               .ProgressAdded = first.CurrentProgress - old,
                                               .OldProgress = old,
                                               .NewProgress = first.CurrentProgress,
                                               .Target = first.GetTaskTarget(1),
                                               .TaskType = first.TaskType});
    }
    data.Save();
}

}  // namespace

void StageMissionPlayer() {
    UserData& user = DataManager::CurrentUser();
    // The maximum keeps the level of a player who is already further on.
    user.UnlockedLevelID = std::max(user.UnlockedLevelID, WeeklyMissionHelper::OPEN_LEVEL);
    DataManager::SaveUserData();
    Controller().Init();
    WeeklyMissionData& data = *Controller().Data();
    // Marks the guides on both forms directly, not just on the one that runs; a form without data
    // is skipped.
    if (data.GemData) {
        data.GemData->IsFinishGuide = data.GemData->IsFinishPlayGuide = true;
    }
    if (data.PuzzleData) {
        data.PuzzleData->IsFinishGuide = data.PuzzleData->IsFinishPlayGuide = true;
    }
    data.Save();
}

MainTask MainTaskWeeklyMissionStart() {
    return {.TaskType = EMainTaskType::WeeklyMissionStart,
            .IsEnable = &IsStartEnable,
            .Run = &RunStart,
            .Stage = [](TaskStage) {
                // Puts the guides behind the player first, so that the run takes the view branch
                // of RunStart and not the button guide. The popup marks of both forms are then
                // cleared and saved.
                StageMissionPlayer();
                Controller().Data()->SetShowPopup();
                if (WeeklyMissionGem* gem = Controller().Data()->GemData.get()) {
                    gem->HasShownPopup = false;
                }
                if (WeeklyMissionPuzzle* puzzle = Controller().Data()->PuzzleData.get()) {
                    puzzle->HasShownPopup = false;
                }
                Controller().Data()->Save();
            }};
}

MainTask MainTaskWeeklyMissionCompletedTip() {
    return {.TaskType = EMainTaskType::WeeklyMissionCompletedTip,
            .IsEnable = [] { return Controller().HasTaskCompletedEvent(); },
            .Run =
                [](const Action<>& complete) {
                    // Completes right after starting the notices, so the queue moves on without
                    // waiting for them to end.
                    RewardsEffect::Instance().DisplayTaskCompleted();
                    complete();
                },
            .Stage = &StageNotices};
}

MainTask MainTaskWeeklyMission1() {
    return FormGuideTask(EMainTaskType::WeeklyMission1, WeeklyMissionType::Type1);
}

MainTask MainTaskWeeklyMission2() {
    return FormGuideTask(EMainTaskType::WeeklyMission2, WeeklyMissionType::Type2);
}

void RegisterMissionTasks() {
    MainTaskFactory::Register(MainTaskWeeklyMissionStart());
    MainTaskFactory::Register(MainTaskWeeklyMissionCompletedTip());
    MainTaskFactory::Register(MainTaskWeeklyMission1());
    MainTaskFactory::Register(MainTaskWeeklyMission2());
}

}  // namespace Game::WeeklyMission
