/*
 * Drives the order bar as a player would: orders and items are planted in the saved state, the
 * merge scene is entered, and taps are checked against board, storehouse, pay and the cards shown.
 * State has to be planted before Enter, because the bar is read from the live scene. Several tests
 * crash the game and enter again, which leaves only what was saved.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/album/CardPackData.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/items/ChessFactory.h"
#include "merge/orderbar/OrderLayer.h"
#include "playtest/Inspector.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Playtest::MergePlayer;
using enum OrderType;
using Ids = std::vector<int>;
using Playtest::Driver;

constexpr int kBricks = 1001;
constexpr int kMap = 300104;
constexpr int kCroissant = 300305;
constexpr int kDay = 24 * 60 * 60;

/// The game begins on a Wednesday at noon, with an empty bar and no order due.
class OrderBar : public MergeTest {
protected:
    // Stamping the last limit order with the present keeps a new one from opening on entry; a test
    // that wants one sets the stamp back to 0. The other two stamps lie twelve hours ahead, which
    // from noon is the coming midnight.
    OrderBar() {
        MergePlayer::OpenShop();
        Merge().LastLimitOrderOpenTime = TimeUtil::Now();
        Merge().DailyOrderSplashTime = Merge().ExpiredOrderCheckTime = TimeUtil::Now() + kDay / 2;
    }

    // Plants an order straight into the saved list and returns the shared pointer, so a test can
    // still set its end time or look for that same order on the bar. Rewards are a flat list of id
    // and amount pairs: {kBricks, 1} pays one brick.
    static OrderPtr Order(OrderType type, Ids items, Ids rewards = {kBricks, 1}) {
        return Merge().OrderList.emplace_back(std::make_shared<OrderData>(type, std::move(items), std::move(rewards)));
    }

    static void Store(int chessId) { Merge().AddToStore(ChessFactory::CreateData(chessId)); }
    static int Count(OrderType type) { return std::ranges::count(Merge().OrderList, type, &OrderData::Type); }

    // Gives the orders in the sequence their cards have on the bar, which may differ from
    // OrderList. The scene must be entered first, as the layer is used without a null check.
    static std::vector<OrderPtr> OnBar() {
        std::vector<OrderPtr> orders;
        for (const Ref<OrderItem>& card : Driver::Find("OrderLayer")->Get<OrderLayer>()->Cards()) {
            orders.push_back(card->GetOrderData());
        }
        return orders;
    }

    // The clock moves before the restart, so entering has to settle the bar from saved state and
    // the new time. A negative number sets the clock back.
    void ComeBackAfter(int seconds) {
        Play.GetHost().Clock.Advance(seconds);
        Crash();
        Enter();
    }
};

TEST_F(OrderBar, ServingPaysAtOnceAndBringsTheNextCustomer) {
    Order(Normal, {kMap, kMap}, {kBricks, 3, 100701, 2});
    Enter({{3, kMap}, {4, kMap}, {5, kMap}});
    Play.Tap("OrderLayer/Finish");
    // Crashing straight after the tap proves that goods and pay are saved at once. Two of the
    // three maps go and cell 5 keeps its own; 3 bricks are credited, while the 2 pieces of 100701
    // wait as two separate entries.
    Crash();
    EXPECT_EQ(Board(), (Layout{{5, kMap}}));
    EXPECT_EQ(Held(PropID::BuildGold), 3);
    EXPECT_EQ(Merge().TopRewardsListA, (Ids{100701, 100701}));
    EXPECT_EQ(Count(Normal), 1);
}

TEST_F(OrderBar, ASecondTapOnAWantedItemServesThatVeryItem) {
    Order(Daily, {kMap});
    Enter({{3, kMap}, {40, kMap}});
    // Both cells hold a wanted map, so serving simply the first one found would empty cell 3
    // instead of 40.
    Use(40);
    Play.Wait(2);
    EXPECT_EQ(Board(), (Layout{{3, kMap}}));
    EXPECT_TRUE(OnBar().empty());
}

TEST_F(OrderBar, StoredItemsAreCountedOnceAndTakenOnlyWithConsent) {
    Order(Daily, {kCroissant, kCroissant});
    // One croissant is in store. The first order needs two and stays unready, while this one finds
    // its map on the board and its croissant in store, so a single Finish button shows and its
    // card moves to the front.
    const OrderPtr ready = Order(Daily, {kMap, kCroissant});
    Store(kCroissant);
    Enter({{3, kMap}});
    EXPECT_EQ(Playtest::Inspector::Matching("OrderLayer/Finish").size(), 1u);
    EXPECT_EQ(OnBar().front(), ready);

    // Serving from the store asks first. Quitting must leave both orders in place; only the second
    // answer takes the items and pays.
    Press("OrderLayer/Finish");
    Press("FinishOrderView/QuitBtn");
    EXPECT_EQ(Count(Daily), 2);
    Press("OrderLayer/Finish");
    Press("FinishOrderView/PlayBtn");
    EXPECT_EQ(Held(PropID::BuildGold), 1);
    EXPECT_TRUE(Board().empty() && Merge().StoreChessDic.empty());
}

TEST_F(OrderBar, AnOrderThatRunsOutDuringTheQuestionTakesAndPaysNothing) {
    Order(Limit, {kCroissant})->LimitEndTime = TimeUtil::Now() + 60;
    Store(kCroissant);
    Enter();
    Press("OrderLayer/Finish");
    // The order has 60 seconds left and 100 pass with the question still open, so the answer
    // arrives after its end.
    Pass(100);
    Press("FinishOrderView/PlayBtn");
    EXPECT_EQ(Count(Limit), 0);
    EXPECT_EQ(Held(PropID::BuildGold), 0);
    EXPECT_TRUE(Merge().IsHaveChessInStore(kCroissant));
}

TEST_F(OrderBar, AnOrderWhoseItemGoesDuringTheQuestionTakesAndPaysNothing) {
    const OrderPtr order = Order(Normal, {kCroissant, kCroissant});
    Store(kCroissant);
    Enter({{0, kCroissant}});
    Press("OrderLayer/Finish");
    // Two croissants were at hand, one on cell 0 and one in store. Removing the first leaves the
    // order one short when the answer comes, and the stored one must not be taken.
    BoardSlotPageMgr::Page()->DeleteChess(0);
    Press("FinishOrderView/PlayBtn");
    EXPECT_THAT(OnBar(), testing::Contains(order));
    EXPECT_EQ(Held(PropID::BuildGold), 0);
    EXPECT_TRUE(Merge().IsHaveChessInStore(kCroissant));
}

TEST_F(OrderBar, TheStorehouseMarkFetchesItsItem) {
    Order(Daily, {kCroissant, kMap});
    Store(kCroissant);
    Enter();
    Press("OrderLayer/InStore");
    EXPECT_EQ(Board(), (Layout{{56, kCroissant}}));
    EXPECT_TRUE(Driver::Find("OrderLayer/GetIt"));
    EXPECT_FALSE(Driver::Find("OrderLayer/InStore"));
}

TEST_F(OrderBar, ReadyCardsLineUpBehindTheLimitOrderAndLeftoverOffersLapse) {
    const OrderPtr waiting = Order(Normal, {300108});
    const OrderPtr wanted = Order(Normal, {kMap + 1});
    const OrderPtr leftover = Order(Expired, {kMap});
    const OrderPtr limit = Order(Limit, {300308});
    limit->LimitEndTime = TimeUtil::Now() + 600;
    Merge().SaveRewardToTopListA(100701);
    Enter({{3, kMap}, {4, kMap}});
    // The limit order leads although its item is missing. The leftover offer is ready with a map
    // on the board, and the two unready orders keep the sequence in which they were added.
    EXPECT_EQ(OnBar(), (std::vector{limit, leftover, waiting, wanted}));
    // Merging the two maps makes kMap + 1. That readies the wanted order, which moves ahead of the
    // waiting one, and leaves no map for the leftover offer, which disappears.
    Drag(3, 4);
    EXPECT_EQ(OnBar(), (std::vector{limit, wanted, waiting}));
}

TEST_F(OrderBar, OrdersThatLeaveWithTheirItemsLookApart) {
    struct Case {
        OrderType type;
        const char* tag;
        std::string_view tray;
    };
    for (const Case& shown : {Case{Normal, nullptr, "merge_bg8"}, Case{Recycle, "Recycle", "merge_tray_recycle"},
                              Case{Expired, "Expired", "merge_tray_expired"}}) {
        Merge().OrderList.clear();
        Order(shown.type, {kMap});
        Enter();
        for (const char* tag : {"Recycle", "Expired"}) {
            // The tag is tested for null first, since a std::string must not be built from a null
            // pointer; the plain order expects neither tag.
            EXPECT_EQ(bool(Driver::Find(fmt::format("OrderLayer/{}", tag))), shown.tag && tag == std::string(shown.tag))
                << tag << " on an order of type " << ToInt(shown.type);
        }
        const SpritePtr tray = Driver::Find("OrderLayer/ItemBgroot/ItemBg")->Get<Image>()->GetSprite();
        EXPECT_THAT(tray->name, testing::HasSubstr(shown.tray));
        Crash();
    }
}

TEST_F(OrderBar, LimitOrdersOpenOnWednesdaysAndSaturdaysAndDailyOnesAfterMidnight) {
    Merge().LastProductList = {200404, 200204, 200104};
    // Undoes the fixture's stamp so that a limit order may open on this Wednesday.
    Merge().LastLimitOrderOpenTime = 0;
    Enter();
    ASSERT_EQ(Count(Limit), 1);
    EXPECT_EQ(Count(Daily), 0);
    Play.Wait(4);
    EXPECT_TRUE(Driver::Find("OrderLayer/LimitRewardRoot")) << "its pay shows once the clock has flown in";

    // From noon this leads to Wednesday 16:00, then Thursday and Saturday at the same hour. The
    // first limit order has run out by 16:00 and no second one follows that day; Thursday brings
    // only the two daily orders, and Saturday opens a limit order again.
    ComeBackAfter(4 * 60 * 60);
    EXPECT_EQ(Count(Limit), 0) << "one a day";
    ComeBackAfter(kDay);
    EXPECT_EQ(Count(Limit), 0);
    EXPECT_EQ(Count(Daily), 2);
    ComeBackAfter(2 * kDay);
    EXPECT_EQ(Count(Limit), 1);
    EXPECT_EQ(Count(Daily), 2);
}

// Set back a month, the limit order stays with its end and its countdown shows no more than its three hours.
TEST_F(OrderBar, ALimitOrdersCountdownShowsAtMostItsHoursAfterAClockSetBack) {
    Merge().LastProductList = {200404, 200204, 200104};
    Merge().LastLimitOrderOpenTime = 0;
    Enter();
    ASSERT_EQ(Count(Limit), 1);
    ComeBackAfter(-31 * kDay);
    ASSERT_EQ(Count(Limit), 1);
    Play.Wait(4);
    EXPECT_EQ(Driver::Find("OrderLayer/Time/Text")->Get<Text>()->GetText(), "03:00:00");
}

TEST_F(OrderBar, TheRewardBoxHandsOutItemsWhileThereIsRoom) {
    Merge().SaveRewardToTopListB(kMap);
    Merge().SaveRewardToTopListA(kCroissant);
    // Cells 1 to 62 are filled, so only cell 0 is free. The first press puts the croissant there,
    // ahead of the map that was saved earlier to the other list; the second finds no room and must
    // keep the map waiting.
    for (int cell = 1; cell < 63; ++cell) {
        MergePlayer::Put(cell, 300101);
    }
    Enter();
    Press("RewardIcon");
    Press("RewardIcon");
    EXPECT_EQ(At(0), kCroissant);
    EXPECT_EQ(Merge().GetTopRewardsNum(), 1);

    // Merging two equal items frees cell 30, which the last waiting reward then takes, and the
    // emptied box goes away.
    Drag(30, 31);
    Press("RewardIcon");
    EXPECT_EQ(At(30), kMap);
    EXPECT_FALSE(Driver::Find("RewardIcon"));
}

TEST_F(OrderBar, OneTapOnTheRewardBoxOpensEveryWaitingPackAtItsOwnStars) {
    Merge().SaveRewardToTopListTop({102003, kMap, 102002});
    Enter();
    Press("RewardIcon");
    Play.UntilView("CardPackOpenView");
    // The two packs lie on either side of an item, yet one tap opens both. Each counts in its own
    // slot, the second and the third.
    EXPECT_EQ(CardPackData::Current().TAMergeCardPackStar, (CardPackData::PackCounters{0, 1, 1, 0, 0}));
    EXPECT_EQ(Merge().GetNewRewardId(), kMap) << "the item waits for the next tap";
}

TEST_F(OrderBar, TheBuildShortcutLeadsToTheBuildingThatCanBePaid) {
    Order(Daily, {kMap}, {kBricks, 5});
    Enter({{3, kMap}});
    // The shortcut must stay hidden until the order's five bricks are paid out.
    EXPECT_FALSE(Driver::Find("OrderLayer/BuildItem"));
    Press("OrderLayer/Finish");
    Play.Wait(3);
    Play.Tap("OrderLayer/BuildItem");
    Play.UntilScene(SceneType::Room);
    Settle();
    Press("UnlockBtn");
    EXPECT_EQ(Merge().GetBuildLevelById(1), 2);
}

}  // namespace
}  // namespace Game
