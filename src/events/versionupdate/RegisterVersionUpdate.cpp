/*
 * Registers the version update feature: its components, its saved record, a main task that pays a
 * reward, and a home button. The task runs RunReward, which opens the reward popup and hands the
 * task's completion callback to Claim. Claim pays, notes the client version, saves, and completes
 * once the coins have landed. A path here that ends early has to call complete itself, since the
 * task learns of its end through that callback.
 */
#include "events/versionupdate/RegisterVersionUpdate.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/ApplicationHelper.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PropClassify.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/versionupdate/VersionUpdateData.h"
#include "events/versionupdate/VersionUpdateViews.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/RightColumnOrder.h"
#include "home/scene/Popups.h"
#include "home/screen/HomeView.h"
#include "home/screen/MainView.h"
#include "home/tasks/MainTaskFactory.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

/// Pays global key 25 and flies its coins home; `complete` once they have landed.
void Claim(const Action<>& complete) {
    const std::vector<int> rewards =
        ConfigManager::GetConfig<GlobalConf>().GetArray(GlobalConfig::VersionUpdateRewards);
    DataManager::GetBagData().Add(rewards, 1, false);
    // The version is noted in the same save as the payment and before the flight, so a game closed
    // while the coins fly has already stored both.
    VersionUpdateData::Current().SetRewardsVesion(VersionUpdateData::ClientVersion());
    DataManager::SaveUserData();
    if (const int coins = PropClassify(rewards, 1).CoinsCount; coins > 0) {
        TAManager::CoinsChanged(TAEventCoins(TACoinBonus::UpdateReward, coins));
    }
    const Ref<HomeView> home = HomeView::Instance();
    // The reward is paid by now; only the flight is skipped. Two numbers are needed because
    // rewards[1], the count of the first pair, is what flies: {prop, 50} sends 50.
    if (!home || rewards.size() < 2) {
        complete();
        return;
    }
    EffectMgr& effects = EffectMgr::Instance();
    effects.ReadyFlyCoin();
    effects.SetCoinFlyPos(Stagecraft::PositionOf(home->GoldIconTF()),
                          Stagecraft::PositionOf(home->Child("CoinFlyStartPos")));
    // Touch stays off during the flight, and the landing callback turns it on again before
    // completing.
    EventSystemHelper::SetTouchEnable(false, 30);
    home->PlayFlyCoin(rewards[1], SelfContained([complete] {
                          EventSystemHelper::SetTouchEnable(true, 30);
                          Log::Info("MainTaskVersionUpdateReward OnDismiss!!!");
                          complete();
                      }));
}

void RunReward(Action<> complete) {
    const Ref<MainView> pager = MainView::Instance();
    // A missing pager counts as the home page. On pages other than home and town the task
    // completes without the popup, and as Claim has not run, no version is noted.
    const int page = pager ? pager->CurIndex() : GameConstant::HomeViewIndex;
    if (page != GameConstant::HomeViewIndex && page != GameConstant::TownViewIndex) {
        complete();
        return;
    }
    Log::Info("MainTaskVersionUpdateReward Run!!!");
    EventSystemHelper::SetTouchEnable(true, 30);
    const Ref<VersionUpdateRewardView> view =
        AlertManager::Instance().PopView<VersionUpdateRewardView>(AlertType::VersionUpdateRewards);
    if (!view) {
        complete();
        return;
    }
    // The callback is moved away only here, after the last early exit that still has to call it.
    view->OnClaimRewardsEvent += SelfContained([complete = std::move(complete)] { Claim(complete); });
}

/// A player of level 30 who had the reward of an older version.
void Stage(TaskStage) {
    constexpr int kLevel = 30;
    UserData& user = DataManager::CurrentUser();
    // Only ever raises the level: 12 becomes 30, while 45 stays 45.
    user.UnlockedLevelID = std::max(user.UnlockedLevelID, kLevel);
    VersionUpdateData::Current().SetRewardsVesion("1.29.0");
    DataManager::SaveUserData();
}

}  // namespace

void RegisterVersionUpdate() {
    RegisterComponents<VersionUpdateRewardView, VersionUpdateTipView, VersionUpdateButton>();
    UserData::Records().Add<VersionUpdateData>(VersionUpdateData::CoderKey);
    MainTaskFactory::Register({.TaskType = EMainTaskType::VersionUpdateReward,
                               .IsEnable = &VersionUpdateData::IsRewardDue,
                               .Run = &RunReward,
                               .IsForce = true,
                               .Stage = &Stage});
    // The button follows ApplicationHelper::IsVersionUpdate and the task follows
    // VersionUpdateData::IsRewardDue, so each can show without the other. A click opens the tip
    // popup, not the reward.
    HotButtonController::Registry().Add(
        RightColumnOrder(HomeButtonType::VersionUpdate),
        {.Type = HomeButtonType::VersionUpdate,
         .Side = HotButton::Column::Right,
         .IsEnable = &ApplicationHelper::IsVersionUpdate,
         .AddressableKey = [] { return std::string("Common/Button/VersionUpdateBtn"); },
         .OnClick = [](const Action<>& closed) { PopThen(AlertType::VersionUpdateTip, closed); }});
}

}  // namespace Game
