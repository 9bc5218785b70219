/*
 * Plugs the daily pool party into the app through one registration call: its components, saved
 * record, settling hook, popup task, home button and purchase. The popup task and the home button
 * both lead to the same ladder view and pass it a callback for when it has gone. The purchase
 * works on the party record instead: it claims what the ladder has left, and its follow-up shows
 * the rewards that record holds for display. All of these reach the record through one accessor,
 * so they share its current state.
 */
#include "events/poolparty/RegisterPoolParty.h"

#include "app/data/AppInfo.h"
#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/views/EventSystemHelper.h"
#include "app/views/PrefabFile.h"
#include "assets/ResManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/purchases/FeatureIAPProduct.h"
#include "economy/purchases/OfferRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/poolparty/PoolPartyConf.h"
#include "events/poolparty/PoolPartyData.h"
#include "events/poolparty/PoolPartyViews.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "merge/state/MergeData.h"

namespace Game {

namespace {

/// In the left column, after the card collection.
constexpr int kButtonOrder = 460;
// Place of the party's product in OfferRegistry, unrelated to kButtonOrder, which places the home
// button in its column.
constexpr int kOfferOrder = 60;

// Fetches the current record on each call and hands out a reference, so Stage can replace the
// contents in place and the callbacks registered below read the new state.
PoolPartyData& Party() {
    return PoolPartyData::Current();
}

/// The purchase of everything the ladder has left. Bought when nothing is left, as an order that the store delivers
/// late can be, it pays its row's coins instead.
class PoolPartyIAPProduct final : public FeatureIAPProduct {
public:
    using FeatureIAPProduct::FeatureIAPProduct;

protected:
    // Returns false when the ladder has nothing left, and true once the remaining rewards have
    // been claimed. The check has to come first, because it tells a purchase that unlocks
    // something from a late one that does not.
    bool Unlock() override {
        if (Party().GetRemainRewards().empty()) {
            return false;
        }
        PoolPartyHelper::ClaimRemain();
        return true;
    }
};

// Returns while the ladder is still open. The task ends later, when the closed callback runs
// `complete`, so that callback has to own it: `complete` is moved into the closure.
void RunStart(Action<> complete) {
    EventSystemHelper::SetTouchEnable(true, 30);
    Log::Info("MainTaskPoolPartyStart Run!!!!!");
    // The day's first showing is built afresh.
    ResManager::ReleaseInstantiate(PrefabFile::GetAlertPrefabFile(AlertType::PoolPartyView));
    EventPopups::ShowButton(HomeButtonType::PoolParty);
    PopPoolPartyView(EventPopups::Once(SelfContained([complete = std::move(complete)] {
        Log::Info("MainTaskPoolPartyStart OnDismiss");
        complete();
    })));
}

/// A player past the gate whose device has loaded a video, on a day without a party yet.
void Stage(TaskStage) {
    DataManager::SharedAppInfo().SetIsAdSuccessCached(true);
    UserData& user = DataManager::CurrentUser();
    // Raises the level without ever lowering it: a player at 10 goes to 45, one at 50 stays at 50.
    // The merge level below follows the same rule with 6.
    user.UnlockedLevelID = std::max(user.UnlockedLevelID, 45);
    MergeData& merge = MergeData::Current();
    merge.MergeLevel = std::max(merge.MergeLevel, 6);
    // An empty record takes the place of today's party, and it has to be in place before the save
    // that follows.
    Party() = PoolPartyData();
    DataManager::SaveAppData();
    merge.SaveWithUser();
}

void RegisterTask() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::PoolPartyStart,
                               .IsEnable = &PoolPartyHelper::OpenOrClose,
                               .Run = &RunStart,
                               .IsForce = true,
                               .Stage = &Stage});
}

void RegisterButton() {
    // IsEnable reads the record each time it is asked, so the button follows the party as it opens
    // and ends without being registered again.
    HotButtonController::Registry().Add(kButtonOrder,
                                        {.Type = HomeButtonType::PoolParty,
                                         .Side = HotButton::Column::Left,
                                         .IsEnable = [] { return Party().IsOpen; },
                                         .AddressableKey = [] { return std::string("Common/Button/PoolPartyButton"); },
                                         .OnClick = [](const Action<>& closed) { PopPoolPartyView(closed); },
                                         .FinishEvent = DataConstant::PoolPartyFinish});
}

void RegisterProduct() {
    OfferRegistry::Instance().Add(
        kOfferOrder, {.Products = {IAPProductID::PoolPartyVideoReward},
                      .NewProduct = [](const ShopCfgItem& row) { return std::make_shared<PoolPartyIAPProduct>(row); },
                      // What was bought is shown with the party's own title once the purchase has been presented.
                      .FollowUp =
                          [](IAPProductID, const Action<>& done) {
                              PoolPartyData& party = Party();
                              // With nothing waiting to be shown, `done` still has to run, or
                              // whatever waits for the end of the purchase would never go on.
                              if (party.DisplayRemainRewards.empty()) {
                                  done();
                                  return;
                              }
                              // Copied before the clear, since `party` is a reference to the live
                              // record and clearing it would empty the list about to be played.
                              // Clearing before playing also keeps a second follow-up from showing
                              // the same rewards again.
                              const std::vector<int> rewards = party.DisplayRemainRewards;
                              party.ClearDisplayRemainRewards();
                              RewardsEffect& layer = RewardsEffect::Instance();
                              layer.SetRoot(EffectMgr::GetTopTransform());
                              layer.PlayPoolPartyRewards(rewards, done);
                          }});
}

}  // namespace

void RegisterPoolParty() {
    RegisterComponents<PoolPartyView, PoolItem, PoolStepItem, PoolPartyAdsButton, PoolPartyButton>();
    UserData::Records().Add<PoolPartyData>(PoolPartyData::CoderKey);
    constexpr int kSettleOrder = 0;
    // TakeOwnEndBack stands on the left of the `||` so that it runs even when an earlier hook has
    // already asked for a save. A `save` that is already true stays true.
    DataHooks::Instance().Settled.Add(kSettleOrder, [](bool& save) { save = Party().TakeOwnEndBack() || save; });
    RegisterTask();
    RegisterButton();
    RegisterProduct();
}

}  // namespace Game
