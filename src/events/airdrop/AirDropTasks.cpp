/*
 * Two popup tasks of the merge scene share the one current run: the first opens it and pops the
 * main view, the second closes it and pops the end view. Each passes its completion callback on to
 * the popup, so the task ends when the player dismisses the view and not when it appears. The two
 * stage functions write saved player state that leads to the matching task.
 */
#include "events/airdrop/AirDropTasks.h"

#include <algorithm>

#include "app/data/ABTestData.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/EventSystemHelper.h"
#include "events/airdrop/AirDropData.h"
#include "events/airdrop/AirDropHelper.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

constexpr float kTouchRelease = 30;

AirDropData& Drop() {
    return AirDropData::Current();
}

/// Opens a run that the day's spending has made due, and shows it.
class MainTaskAirDropStart {
public:
    static bool IsEnable() { return Drop().CouldOpenAirDrop(); }

    static void Run(Action<> complete) {
        Log::Info("MainTaskAirDropStart Run!!!");
        // The run opens before its view pops, because the view reads the tier targets and the time
        // left from the run as it builds itself.
        Drop().OpenAirDrop();
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        EventPopups::Pop(AlertType::AirDropMainView, HomeButtonType::None,
                         SelfContained([complete = std::move(complete)] {
                             Log::Info("MainTaskAirDropStart OnDismiss!!!");
                             complete();
                         }));
        // Posted as soon as the popup has been asked for, without waiting for its dismissal.
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeShowAirDrop);
    }
};

/// Closes a run whose time is over, or that has paid every tier, and says so.
class MainTaskAirDropEnd {
public:
    // Asking has a side effect: a true answer means the run has already been closed. Run therefore
    // only shows the end view, and a caller that gets true has to follow up with it, or the player
    // sees no ending.
    static bool IsEnable() {
        if (!Drop().CouldCloseAirDrop()) {
            return false;
        }
        Drop().CloseAirDrop();
        return true;
    }

    static void Run(Action<> complete) {
        Log::Info("MainTaskAirDropEnd Run!!!");
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        EventPopups::Pop(AlertType::AirDropEndView, HomeButtonType::None,
                         SelfContained([complete = std::move(complete)] {
                             Log::Info("MainTaskAirDropEnd OnDismiss!!!");
                             complete();
                         }));
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeShowAirDrop);
    }
};

/// A player in the air drop's group at its merge level, who has spent the day's trigger amount of energy today.
void StageStart(TaskStage) {
    MergeData& merge = MergeData::Current();
    // Only ever raises the level: 12 becomes 18, while 25 stays 25.
    merge.MergeLevel = std::max(merge.MergeLevel, AirDropHelper::AirDropOpenLevel);
    DataManager::SaveMergeData();
    DataManager::CurrentUser().GetABTestData().Tag = ABTestTag::AirDrop_B;
    DataManager::SaveUserData();
    GameStats& stats = DataManager::Instance().GetGameStats();
    stats.CheckTATodayStats();
    // Adds just the missing part of the spending. With a trigger of 750 and 500 already spent it
    // adds 250; with 900 spent it adds nothing.
    if (const int short_ = AirDropHelper::GetCurDailyTriggerPower() - stats.GetCurMergeEnergyCost(); short_ > 0) {
        stats.AddDailyMergeEnergyCost(short_);
    }
    DataManager::Instance().GameStatsSave();
    AirDropData& drop = Drop();
    drop.IsOpen = false;
    drop.LastDailyTriggerCheckDay = 0;
    drop.Ledger = {};
    // The first run's guide is its own exhibit.
    drop.IsFinishGuid = true;
    drop.Save();
}

/// A run that opened seven hours ago with its first tier paid; with nothing paid for the empty look.
void StageEnd(TaskStage stage) {
    AirDropData& drop = Drop();
    drop.IsOpen = true;
    drop.ActivityLevel = 1;
    drop.GasolineTierThresholds = AirDropHelper::GetGasolineTierThresholds(1);
    drop.RewardTierQuantities = AirDropHelper::GetRewardTierQuantities(1);
    // With a six-hour run, a start seven hours back puts the end one hour in the past, so the time
    // is already over.
    drop.BeginDate = UtcTimeUtil::Now() - 7 * UtcTimeUtil::HourSecond;
    drop.EndDate = drop.BeginDate + AirDropData::RunSeconds;
    drop.ClaimedRewardTierIndices.clear();
    drop.CurrentGasoline = drop.DisplayGasoline = 0;
    if (stage != TaskStage::EmptyRewards) {
        // Displayed and current gasoline are set equal, so no run-up of the gauge is left pending.
        // A first target of 250 gives 290 for both.
        drop.CurrentGasoline = drop.DisplayGasoline = drop.GetTierGasolineTarget(0) + 40;
        drop.ClaimedRewardTierIndices = {0};
    }
    drop.Save();
}

}  // namespace

void RegisterAirDropTasks() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::AirDropStart,
                               .IsEnable = &MainTaskAirDropStart::IsEnable,
                               .Run = &MainTaskAirDropStart::Run,
                               .IsForce = true,
                               .Stage = &StageStart});
    MainTaskFactory::Register({.TaskType = EMainTaskType::AirDropEnd,
                               .IsEnable = &MainTaskAirDropEnd::IsEnable,
                               .Run = &MainTaskAirDropEnd::Run,
                               .IsForce = true,
                               .Stage = &StageEnd});
}

}  // namespace Game
