/*
 * Hooks the return rewards into the game: a saved record, the view and button components, a main
 * task and a button in the right column. Task and button open the same view through
 * OpenReturnRewards, the task with false and the button with true, and each hands over the
 * callback it was given.
 */
#include "events/returnrewards/RegisterReturnRewards.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/EventSystemHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/returnrewards/ReturnRewardsData.h"
#include "events/returnrewards/ReturnRewardsViews.h"
#include "framework/time/ZDDateOnline.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/RightColumnOrder.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"

namespace Game {

namespace {

// The task is not over when this returns: complete travels inside the dismiss callback and runs
// when that is called.
void RunTask(Action<> complete) {
    EventSystemHelper::SetTouchEnable(true, 30);
    Log::Info("MainTaskReturnRewards Run!!!!!");
    EventPopups::ShowButton(HomeButtonType::ReturnRewards);
    OpenReturnRewards(false, EventPopups::Once(SelfContained([complete = std::move(complete)] {
                          Log::Info("MainTaskReturnRewards OnDismiss!!!!!");
                          complete();
                      })));
}

/// A player past the unlock level, back after ten days away.
void Stage(TaskStage) {
    constexpr int64_t kAway = 10 * int64_t{86400};
    UserData& user = DataManager::CurrentUser();
    const int open = ConfigManager::GetConfig<GlobalConf>().GetInt(GlobalConfig::ReturnRewardsOpenLevel);
    // Only ever raises the level: with an unlock level of 20, a player at 5 goes to 20 and one at
    // 35 stays.
    user.UnlockedLevelID = std::max(user.UnlockedLevelID, open);
    ReturnRewardsData& data = ReturnRewardsData::Current();
    // Overwrites the current record in place through the reference, so it must come before
    // ReturnTime is set, or the new time would be wiped.
    data = ReturnRewardsData();
    data.ReturnTime = UtcTimeUtil::Now() - kAway;
    DataManager::SaveUserData();
}

}  // namespace

void RegisterReturnRewards() {
    RegisterComponents<ReturnRewardsView, ReturnRewardsButton>();
    UserData::Records().Add<ReturnRewardsData>(ReturnRewardsData::CoderKey);
    MainTaskFactory::Register({.TaskType = EMainTaskType::ReturnRewards,
                               .IsEnable = &ReturnRewardsData::CheckTask,
                               .Run = &RunTask,
                               .IsForce = true,
                               .Stage = &Stage});
    // The button needs both conditions, and IsOpen is read only once IsUpdated is true.
    HotButtonController::Registry().Add(
        RightColumnOrder(HomeButtonType::ReturnRewards),
        {.Type = HomeButtonType::ReturnRewards,
         .Side = HotButton::Column::Right,
         .IsEnable = [] { return ZDDateOnline::IsUpdated() && ReturnRewardsData::Current().IsOpen; },
         .AddressableKey = [] { return std::string("Common/Button/ReturnRewardsButton"); },
         .OnClick = [](const Action<>& closed) { OpenReturnRewards(true, closed); },
         .FinishEvent = DataConstant::ReturnRewardsFinish});
}

}  // namespace Game
