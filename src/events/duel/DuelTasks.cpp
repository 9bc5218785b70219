/*
 * Supplies the two queue tasks that open and end the duel's week, with stage functions that put
 * the saved state into a shape where each task has something to show. For each task, IsEnable
 * decides whether it is due, and Run opens a popup and reports completion when that popup is
 * dismissed. The duel's module holds the shared state, so the tasks themselves keep none.
 */
#include "events/duel/DuelTasks.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "events/dig/MergeDessertData.h"
#include "events/duel/HamburgerConf.h"
#include "events/duel/HamburgerHelper.h"
#include "events/duel/HamburgerModule.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/util/ZDString.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

constexpr float kTouchRelease = 30;

HamburgerModule& Duel() {
    return HamburgerModule::Current();
}

/// Opens a popup and completes once it has gone; at once when it cannot open.
void PopThen(AlertType type, const Action<>& done) {
    const Ref<BaseView> view = AlertManager::Instance().PopView(type);
    if (!view) {
        done();
        return;
    }
    // The callback holds its own copy of done, since Run has returned long before the player
    // dismisses the popup.
    view->OnAlertDidDismiss += SelfContained([done](BaseView*) { done(); });
}

class MainTaskMergeHamburgerEnd {
public:
    // More than a question: it can close the week, and it updates the round's progress. Closing is
    // tried first and answers true, so that Run still gets to show the finish view.
    static bool IsEnable() {
        if (!HamburgerHelper::IsConfigOpen() || !HamburgerHelper::IsOpenMergeHamburger()) {
            return false;
        }
        HamburgerModule& duel = Duel();
        if (duel.CouldHamburgerClose()) {
            duel.CloseHamburger();
            return true;
        }
        if (!duel.IsInHamburgerRound()) {
            return false;
        }
        // Must precede the tests below, which judge the state it leaves.
        duel.RoundCheckLevelProgress();
        // One reason is enough. IsSynedAlert silences only the finished round, so an unclaimed
        // reward still brings the task up.
        return (duel.HamburgerRoundFinish() && !duel.IsSynedAlert()) || duel.HasRewardToClaim() ||
               duel.HaveCumRewardToClaim();
    }

    static void Run(Action<> complete) {
        Log::Info("MainTaskMergeHamburgerEnd Run!!!");
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        // The wrapper takes complete over by move, so from here on only done may be called.
        const Action<> done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
            Log::Info("MainTaskMergeHamburgerEnd OnDismiss!!!");
            complete();
        }));
        // IsOpen tells the two cases of IsEnable apart: a week just closed there gets the finish
        // view, a running one the main view.
        if (Duel().IsOpen) {
            ControllerManager::ClearMergeTaskQueue();
            PopThen(AlertType::HamburgerMainView, done);
        } else {
            PopThen(AlertType::HamburgerFinishView, done);
        }
    }
};

class MainTaskMergeHamburgerStart {
public:
    static bool IsEnable() { return Duel().CouldHamburgerOpen(); }

    static void Run(Action<> complete) {
        // The week opens before its popup, so it has begun even when the view cannot be shown.
        Duel().OpenHamburger();
        Log::Info("MainTaskMergeHamburgerStart Run!!!");
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        const Action<> done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
            Log::Info("MainTaskMergeHamburgerStart OnDismiss!!!");
            complete();
        }));
        PopThen(AlertType::HamburgerStartView, done);
        // Posted without waiting for the dismissal, and also when no view opened.
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeShowHamburger);
    }
};

/// A player at the duel's merge level, with no dig running and the week's window open.
void StageWindow() {
    MergeData& merge = MergeData::Current();
    // Raises the level but never lowers it: with a start level of 8, level 5 becomes 8 and level
    // 12 stays.
    merge.MergeLevel = std::max(merge.MergeLevel, HamburgerAIHelp::GetRaceStartLevel());
    DataManager::SaveMergeData();
    MergeDessertData& dig = MergeDessertData::Current();
    dig.IsOpen = false;
    dig.Save();
    HamburgerModule::StagedWindow = true;
    HamburgerModule& duel = Duel();
    duel.IsOpen = false;
    // Zero dates and an empty ledger leave no trace of an earlier week, so the staged one starts
    // fresh.
    duel.BeginDate = duel.EndDate = 0;
    duel.Ledger = {};
    duel.Save();
}

void StageStart(TaskStage) {
    StageWindow();
}

/// A week whose second round has just been won, the last burger still to be shown, and not yet paid; with nothing to
/// pay, a week whose time ran out, closed as the task's test closes it.
void StageEnd(TaskStage stage) {
    StageWindow();
    HamburgerModule& duel = Duel();
    duel.OpenHamburger();
    duel.IsFinishGuid = true;
    if (stage == TaskStage::EmptyRewards) {
        // An end before its own begin is past whatever the clock says.
        duel.EndDate = duel.BeginDate - 1;
        duel.CloseHamburger();
        return;
    }
    duel.JoinNextHamburgerRound();
    // Wins the first round outright, then claims both of its rewards, so that only the second
    // round is left owing.
    duel.PlayerAddHamburgerNum(duel.GetThisRoundHamburgerGoalNum());
    duel.RoundRewardClaimed();
    duel.CumRoundRewardClaimed();
    duel.JoinNextHamburgerRound();
    // Stops one short, so that the winning burger comes after SynAlert: with a goal of 10, nine
    // are added before it and the tenth after.
    duel.PlayerAddHamburgerNum(duel.GetThisRoundHamburgerGoalNum() - 1);
    duel.SynAlert();
    duel.PlayerAddHamburgerNum(1);
}

}  // namespace

void RegisterDuelTasks() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::MergeHamburgerEnd,
                               .IsEnable = &MainTaskMergeHamburgerEnd::IsEnable,
                               .Run = &MainTaskMergeHamburgerEnd::Run,
                               .IsForce = true,
                               .Stage = &StageEnd});
    MainTaskFactory::Register({.TaskType = EMainTaskType::MergeHamburgerStart,
                               .IsEnable = &MainTaskMergeHamburgerStart::IsEnable,
                               .Run = &MainTaskMergeHamburgerStart::Run,
                               .IsForce = true,
                               .Stage = &StageStart});
}

}  // namespace Game
