/*
 * Drives the merge shop, the energy store and the timed energy gift through their buttons, and
 * compares the gold, energy, stock and reward queue that result. The shop is opened to the player
 * before each test enters the board. Several tests crash the game before their last checks, so
 * that these read what was saved and not what was merely in memory.
 */
#include "economy/offers/energy/EnergyGiftData.h"
#include "economy/offers/energy/EnergyGiftPanel.h"
#include "engine/ui/Text.h"
#include "merge/config/ChessConf.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Playtest::MergePlayer;

constexpr int kDay = 24 * 3600;

class MergeShopping : public MergeTest {
protected:
    MergeShopping() { MergePlayer::OpenShop(); }

    // Spends energy until a use is refused, then uses cell 0 so that the game notices the shortage
    // and opens its popup. The caller must have put a producer there first, as the tests do with
    // 200104.
    void RunOutOfEnergy() {
        while (DataManager::CurrentUser().GetMergeEnergyData().Use()) {
        }
        Use(0);
    }
};

TEST_F(MergeShopping, ASlotSellsItsStockUntilItIsRestocked) {
    Give(PropID::Gold, 5000);
    Enter();
    Press("MergeTopNode/Shop");
    const int tool = Merge().ShopSellItemList.front();
    Press("MergeSellItems/BuyBtn");
    // The slot is sold out by now: this press adds nothing to the queue and costs nothing.
    Press("MergeSellItems/BuyBtn");
    EXPECT_EQ(Merge().TopRewardsListA, std::vector{tool});

    Press("SplashBtn");
    Crash();
    EXPECT_TRUE(Merge().IsHaveBuyNumInMergeShop(0));
    // The item's price is paid once, and 300 more for the restock.
    EXPECT_EQ(Held(PropID::Gold), 5000 - ChessConf::Get().GetShopPrice(tool) - 300);
}

// A clock set back a month leaves the restock where it was, and its countdown shows no more than the wait to the next
// noon or midnight.
TEST_F(MergeShopping, TheRestockCountdownShowsAtMostItsWaitAfterAClockSetBack) {
    Enter();
    Press("MergeTopNode/Shop");
    const int64_t restock = Merge().SplashSellTime;
    Crash();
    // The restock time is stored as a point in time, so plain subtraction would now show 31 days
    // more than before.
    Play.GetHost().Clock.Advance(-31 * kDay);
    Enter();
    Press("MergeTopNode/Shop");
    EXPECT_EQ(Merge().SplashSellTime, restock);
    EXPECT_EQ(Playtest::Driver::Find("SplashShop/TimeTxt")->Get<Text>()->GetText(), "13:00:00");
}

TEST_F(MergeShopping, TheShopAndTheEnergyStoreShareOneHalfPriceADay) {
    Give(PropID::Gold, 2000);
    Enter();
    Press("MergeTopNode/Shop");
    Press("MergeDailySpecials/BuyBtn");
    Crash();
    EXPECT_EQ(Held(PropID::Gold), 1500);
    EXPECT_EQ(Merge().GetNewRewardId(), 100305);

    Enter();
    // The daily special took the day's half price, so the first energy costs the full 1000 (1500
    // to 500). A day later the half price is back, and the same item costs 500 (500 to 0).
    for (const int left : {500, 0}) {
        Press("TopMergeEnergy");
        Press("BuyItem1/BuyBtn");
        EXPECT_EQ(Held(PropID::Gold), left);
        Pass(kDay);
    }
    EXPECT_EQ(Energy(), 300);
}

TEST_F(MergeShopping, VideosPayTheGiftOnceAndRestock) {
    Enter();
    Play.Wait(5);
    Press("MergeTopNode/Shop");
    Press("DailyGift/WatchBtn");
    Play.Wait(8);
    EXPECT_FALSE(Play.Find("DailyGift/WatchBtn"));
    // Empties slot 0 directly, so that its stock at the end can only come from the restock the
    // second video pays for.
    Merge().BuyChessInMergeShop(0);
    Press("SplashShop/WatchBtn");
    Play.Wait(8);
    Crash();
    EXPECT_EQ(Merge().TopRewardsListA, std::vector{101301});
    EXPECT_TRUE(Merge().IsHaveBuyNumInMergeShop(0));
}

TEST_F(MergeShopping, TooFewCoinsLeadThroughTheShopAndBack) {
    Enter();
    for (const auto& [opener, purchase, view] : {std::tuple("TopMergeEnergy", "BuyItem3/BuyBtn", "BuyEnergyView"),
                                                 {"WareHouse", "Lock/ButBtn", "MergeStorehouseView"}}) {
        Press(opener);
        Press(purchase);
        Play.UntilView("ShopView");
        Play.Back();
        Play.UntilView(view);
        Play.Back();
        Settle();
    }
}

TEST_F(MergeShopping, TheEnergyGiftComesBeforeTheStoreAndEndsWhenBought) {
    Enter({{0, 200104}});
    RunOutOfEnergy();
    Press("SpecialEnergyView/Close");
    Press("BuyEnergyView/Close");
    // Tried again at once, the shortage leads straight to the store; the gift is offered again
    // only after the 301 seconds below.
    Use(0);
    Press("BuyEnergyView/Close");

    Pass(301);
    RunOutOfEnergy();
    Press("EnergyItem1/BuyBtn");
    Play.Tap("StoreSheet/Buy");
    Play.UntilView("BuySuccessView");
    Play.Back();
    Play.Wait(8);
    EXPECT_FALSE(Play.Find("BuyEnergyView"));
    // The number on screen may still be counting up, so it is polled and not read once.
    Play.Until("the counter",
               [] { return Playtest::Driver::Find("TopMergeEnergy/Number")->Get<Text>()->GetText() == "150"; });
    Crash();
    EXPECT_EQ(Energy(), 150);
    EXPECT_FALSE(EnergyGiftData::Current().IsInEnergyGift());
}

TEST_F(MergeShopping, TheEnergyGiftClosesWithItsOwnClipThePacksGoingFirst) {
    Enter({{0, 200104}});
    RunOutOfEnergy();
    Play.UntilView("SpecialEnergyView");
    Play.Wait(1);
    Play.Tap("SpecialEnergyView/Close");
    // Part way through the closing clip: the popup still exists, but its pack has already shrunk
    // to less than half size.
    Play.Wait(0.18f);
    const Ref<GameObject> pack = Playtest::Driver::Find("SpecialEnergyView/EnergyItem1root");
    ASSERT_TRUE(pack) << "the popup is still on its way out";
    EXPECT_LT(pack->LocalScale().x, 0.5f);
    Play.UntilView("BuyEnergyView");
}

TEST(EnergyGiftText, OnlyPairsOfMarksHighlight) {
    EXPECT_EQ(EnergyGiftPanel::Highlighted("a #b# c"), "a <color=#FFF952>b</color> c");
    // A single mark has no partner, so the text stays as it is.
    EXPECT_EQ(EnergyGiftPanel::Highlighted("pack #1"), "pack #1");
}

}  // namespace
}  // namespace Game
