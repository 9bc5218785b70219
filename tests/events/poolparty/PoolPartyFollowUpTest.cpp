#include <gtest/gtest.h>

#include "app/scenes/SceneType.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/purchases/OfferRegistry.h"
#include "events/poolparty/PoolPartyData.h"
#include "events/poolparty/PoolPartyViews.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"
#include "merge/info/ItemInfoView.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

// A player at level 45, at home with the events settled and the pool party open.
class PoolPartyFollowUp : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEventPlugins();
        Progress::SkipTo(45);
        game.UntilScene(SceneType::Room);
        EventPlugins::SettleAll();
        game.Wait(8);
        PoolPartyData::Current().OpenPoolParty();
    }

    Driver game;
};

// The bought pack's prizes follow the purchase's own presentation, which leaves the reward layer on the home view;
// the panel still lies over the tab bar, so a tap down there ends it and the popup task behind the purchase goes on.
TEST_F(PoolPartyFollowUp, TheBoughtPrizesPanelLiesOverTheTabBar) {
    PoolPartyHelper::ClaimRemain();
    ASSERT_FALSE(PoolPartyData::Current().DisplayRemainRewards.empty());
    RewardsEffect::Instance().SetRoot(HomeView::Instance()->RewardRoot());
    const Offer* offer = OfferRegistry::Instance().Of(IAPProductID::PoolPartyVideoReward);
    ASSERT_TRUE(offer && offer->FollowUp);
    int done = 0;
    offer->FollowUp(IAPProductID::PoolPartyVideoReward, SelfContained([&done] { ++done; }));
    game.Wait(4);
    game.Tap(Vec2{540, 1860});
    game.Wait(6);
    EXPECT_EQ(done, 1);
}

// Buying the rest of the ladder drops the popups still queued on the home screen, as every pack bought from a popup
// does; the popup's opener still goes on once the prizes have been shown.
TEST_F(PoolPartyFollowUp, ThePurchaseDropsTheHomeQueue) {
    if (!ControllerManager::GetMainTaskController()) {
        ControllerManager::InitMainTask();
    }
    ASSERT_TRUE(ControllerManager::GetMainTaskController());
    int done = 0;
    ASSERT_TRUE(PopPoolPartyView(SelfContained([&done] { ++done; })));
    game.Wait(2);
    game.Tap("PoolPartyView/Container/BuyBtn");
    game.Tap("StoreSheet/Buy");
    game.Wait(2);
    EXPECT_FALSE(ControllerManager::GetMainTaskController());
}

// A rung's prize opens a box's own view, and any other item's chain: a tool here shows its chain too.
TEST_F(PoolPartyFollowUp, APrizeShowsItsBoxViewOrItsChain) {
    const struct {
        PropID prize;
        AlertType view;
    } cases[] = {
        {PropID::Merge_Scissors, AlertType::ChessInfoView},
        {PropID::Merge_SmallItemBox, AlertType::MergeItemBoxInfoView},
    };
    PoolPartyData& party = PoolPartyData::Current();
    party.Level = PoolPartyHelper::PoolPartyMaxLv;
    for (const auto& [prize, view] : cases) {
        SCOPED_TRACE(ToInt(prize));
        party.FinalLvReward = {ToInt(prize), 1};
        ASSERT_TRUE(PopPoolPartyView({}));
        game.Wait(2);
        game.Tap("PoolItem (19)/Bg");
        game.Wait(1);
        const auto views = World::FindAll<ItemInfoView>();
        ASSERT_EQ(views.size(), 1);
        EXPECT_EQ(views.front()->GetAlertType(), view);
        game.Back();
        game.Back();
        game.Wait(2);
    }
}

// The view that goes while a watched rung is being paid gives the touch back with it: the player is not left at home
// with the screen dead until the lock's watchdog breaks it.
TEST_F(PoolPartyFollowUp, ClosedWhileARungIsPaidTheViewGivesTheTouchBack) {
    const auto isTouchable = [] { return EventSystemHelper::Instance()->IsEventSystemEnable(); };
    ASSERT_TRUE(PopPoolPartyView({}));
    game.UntilView("PoolPartyView");
    game.Wait(2);
    game.Tap("PoolPartyView/Container/WatchAD/WatchBtn");
    game.Until("the paid rung holds the touch", [&] { return !isTouchable(); }, 10);
    // The back key, which no touch lock stops, closes the view before the pause is over.
    game.Back();
    game.Wait(1);
    ASSERT_FALSE(Driver::Find("PoolPartyView/Container")) << "the view has gone";
    EXPECT_TRUE(isTouchable());
    EXPECT_EQ(PoolPartyData::Current().Level, 2) << "the rung is paid all the same";
}

}  // namespace
}  // namespace Playtest
