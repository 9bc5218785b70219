#include "app/config/ConfigManager.h"
#include "app/scenes/SceneType.h"
#include "app/time/UtcTimeUtil.h"
#include "events/album/CardPackData.h"
#include "events/hairy/HairyData.h"
#include "events/hairy/HairyHelper.h"
#include "events/hairy/HairyOrders.h"
#include "events/hairy/HairyRewardConf.h"
#include "framework/time/ZDDateOnline.h"
#include "merge/config/ChessIds.h"
#include "merge/items/ChessFactory.h"
#include "merge/items/FuncChessData.h"
#include "merge/orderbar/OrderLayer.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

constexpr int kHour = 3600;

HairyData& Hairy() {
    return HairyData::Current();
}

/// The game starts on a Wednesday at noon, UTC, in the zone of UTC.
class HairyOrders : public MergeTest {
protected:
    HairyOrders() {
        Merge().MergeLevel = HairyHelper::HairyOpenLevel;
        DataManager::SaveMergeData();
    }
};

// A served order draws the three-choice boxes' offers again; a hairy order is not among those they offer for.
TEST_F(HairyOrders, AServedHairyOrderLeavesTheBoxesOffersAlone) {
    constexpr int kBoxCell = 20;
    const std::vector<int> offer = {300101, 300101, 300101};
    for (const auto& [type, kept] : {std::pair{OrderType::Hairy, true}, std::pair{OrderType::Normal, false}}) {
        Merge().SaveChessDataInMap(kBoxCell, ChessFactory::CreateData(ChessIds::kNormalThreeChoiceBox));
        Enter();
        auto* box = Merge().GetChessData(kBoxCell)->As<FuncChessData>();
        ASSERT_TRUE(box);
        box->ThreeChoiceChessList = offer;
        OrderLayer::ReviewItems(OrderData(type, {HairyHelper::CHESS_PIECE_LEVEL_4}, {1001, 1}));
        EXPECT_EQ(box->ThreeChoiceChessList == offer, kept) << ToInt(type);
    }
}

TEST_F(HairyOrders, OpensOnThursdaysUntilItsLastHourAndEndsAtFridayMidnight) {
    EXPECT_FALSE(HairyData::IsInOpenTime()) << "Wednesday";
    Pass(12 * kHour + 22 * kHour + 59 * 60);
    EXPECT_TRUE(Hairy().CouldHairyOpen()) << "Thursday 22:59";
    Pass(60);
    EXPECT_FALSE(HairyData::IsInOpenTime()) << "Thursday 23:00";
    Pass(-13 * kHour);
    ASSERT_TRUE(Hairy().CouldHairyOpen()) << "Thursday 10:00";

    Hairy().OpenHairy();
    EXPECT_NEAR(static_cast<double>(Hairy().EndDate - UtcTimeUtil::Now()), 14.0 * kHour, 60);
    EXPECT_EQ(Hairy().Level, 1);
    EXPECT_TRUE(Hairy().ThisWeekJoined());
    EXPECT_FALSE(Hairy().CouldHairyOpen());
    Hairy().CloseHairy();
    EXPECT_FALSE(Hairy().CouldHairyOpen()) << "closed, but joined this week";
    Pass(14 * kHour + 1);
    EXPECT_FALSE(Hairy().ThisWeekJoined());
    EXPECT_FALSE(HairyData::IsInOpenTime()) << "Friday";
}

// A clock set back a week lands on the Thursday before, behind the opening: the event has expired there, as its rules
// say, and the week stays joined, so that no round opens on that Thursday, where it would end in the past, nor on this
// one once the clock is right.
TEST_F(HairyOrders, AClockSetBackAWeekOpensNoSecondRoundOnEitherThursday) {
    Play.HoldServers(true);
    Play.Restart();
    Play.UntilScene(SceneType::Room);
    ASSERT_FALSE(ZDDateOnline::IsUpdated());
    Pass(22 * kHour);
    ASSERT_TRUE(Hairy().CouldHairyOpen()) << "Thursday 10:00";
    Hairy().OpenHairy();
    Hairy().FinishHairyOrder();
    Play.MoveDeviceClock(-7.0 * 24 * kHour);
    ASSERT_TRUE(HairyData::IsInOpenTime()) << "the Thursday before";
    ASSERT_TRUE(Hairy().CouldHairyClose()) << "behind its opening, the event has expired";
    Hairy().CloseHairy();
    EXPECT_FALSE(Hairy().CouldHairyOpen()) << "a round opened now would end in the past";
    Play.DeviceClockBack();
    EXPECT_FALSE(Hairy().CouldHairyOpen()) << "this Thursday has had its round";
    EXPECT_EQ(Hairy().JoinNum, 1);
}

/// A clock path over a Thursday whose first order has been served and paid, walked with the servers silent from the
/// first move until the clock is right and the game has started again.
struct ThursdayPath {
    const char* Name;
    /// How far the device's clock is moved, and whether the servers answer throughout.
    double Move;
    bool Online;
    /// Whether the phone restarts before the move, so that the game knows only the latest time it has seen.
    bool Reboot;
    /// Whether next Thursday has its round: not where a clock ahead, with nothing to tell it from the world's, ran it.
    bool NextOpens;
};

TEST_F(HairyOrders, AThursdayPaysEachOrderOnceWhateverPathTheClockTakes) {
    constexpr double kWeek = 7.0 * 24 * kHour;
    // The round that the merge board's tasks close and open at a visit.
    const auto visit = [] {
        if (Hairy().CouldHairyClose()) {
            Hairy().CloseHairy();
        }
        if (Hairy().CouldHairyOpen()) {
            Hairy().OpenHairy();
        }
    };
    const auto start = [this] {
        Play.Restart();
        Play.UntilScene(SceneType::Room);
    };
    // Each path takes two weeks: its Thursday and the next.
    double thursday10 = Play.WorldSeconds() + 22 * kHour;
    for (const ThursdayPath& path : {
             ThursdayPath{"offline a week ahead and back, then the servers answer", kWeek, false, false, true},
             ThursdayPath{"the same after the phone restarts", kWeek, false, true, false},
             ThursdayPath{"offline a week back and right", -kWeek, false, false, true},
             ThursdayPath{"offline a week back after the phone restarts", -kWeek, false, true, true},
             ThursdayPath{"online a week ahead and back", kWeek, true, false, true},
         }) {
        SCOPED_TRACE(path.Name);
        Play.DeviceClockBack();
        Play.HoldServers(false);
        start();
        // A player who has not met the event yet.
        Hairy().IsOpen = false;
        Hairy().EndDate = 0;
        Hairy().Ledger = {};
        Hairy().Save();
        Play.GetHost().Clock.Advance(thursday10 - Play.WorldSeconds());
        thursday10 += 2 * kWeek;
        visit();
        ASSERT_TRUE(Hairy().IsOpenHairy());
        const int64_t thursday = Hairy().Window;
        ASSERT_TRUE(Hairy().PayLevel());
        Hairy().FinishHairyOrder();

        Play.HoldServers(!path.Online);
        if (path.Reboot) {
            Play.Reboot();
        }
        Play.MoveDeviceClock(path.Move);
        start();
        visit();
        Play.DeviceClockBack();
        start();
        visit();
        Play.HoldServers(false);
        start();
        ASSERT_TRUE(ZDDateOnline::IsUpdated());
        visit();
        EXPECT_TRUE(!Hairy().IsOpenHairy() || Hairy().Level > 1) << "no round of this Thursday starts over";
        EXPECT_FALSE(Hairy().Ledger.Pay(thursday, 1)) << "its first order was paid";
        EXPECT_FALSE(Hairy().CouldHairyOpen());

        Play.GetHost().Clock.Advance(kWeek);
        start();
        if (Hairy().CouldHairyClose()) {
            Hairy().CloseHairy();
        }
        EXPECT_EQ(Hairy().CouldHairyOpen(), path.NextOpens) << "next Thursday";
    }
}

TEST_F(HairyOrders, FourDeliveriesCloseTheEvent) {
    Pass(22 * kHour);
    Hairy().OpenHairy();
    for (int level = 1; level <= HairyHelper::MAX_LEVEL; ++level) {
        ASSERT_TRUE(Hairy().CouldStartHairyRound()) << level;
        Hairy().StartHairyRound();
        EXPECT_TRUE(Hairy().IsStartHairyRound());
        EXPECT_FALSE(Hairy().CouldStartHairyRound());
        EXPECT_FALSE(Hairy().CouldHairyClose());
        Hairy().FinishHairyOrder();
    }
    EXPECT_EQ(Hairy().Level, 5);
    EXPECT_TRUE(Hairy().FinishLastRound());
    EXPECT_TRUE(Hairy().CouldHairyClose());
    EXPECT_FALSE(Hairy().CouldStartHairyRound());
}

TEST_F(HairyOrders, AClockSetBackExpiresTheEvent) {
    Pass(22 * kHour);
    Hairy().OpenHairy();
    EXPECT_FALSE(Hairy().IsExpired());
    Hairy().BeginDate = UtcTimeUtil::Now() + 11;
    EXPECT_TRUE(Hairy().IsExpired());
    EXPECT_TRUE(Hairy().CouldHairyClose());
}

TEST_F(HairyOrders, TheSpecialOrderWantsItsKittenOnlyOnceItsRoundRuns) {
    Pass(22 * kHour);
    Hairy().OpenHairy();
    const OrderPtr order = HairyOrderBar::CheckAddHairyOrderItem();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->Requirements, std::vector{HairyHelper::CHESS_PIECE_LEVEL_4});
    EXPECT_EQ(order->LimitEndTime, Hairy().EndDate);
    EXPECT_FALSE(HairyOrderBar::CheckAddHairyOrderItem()) << "one special order at a time";
    EXPECT_FALSE(Merge().IsHaveChessInOrder(HairyHelper::CHESS_PIECE_LEVEL_4));
    Hairy().StartHairyRound();
    EXPECT_TRUE(Merge().IsHaveChessInOrder(HairyHelper::CHESS_PIECE_LEVEL_4));
}

/// The board, the storehouse and the reward box hold wool; an event that is over takes all of it with its order.
TEST_F(HairyOrders, AnEventThatIsOverLeavesNoWoolBehind) {
    Pass(22 * kHour);
    Hairy().OpenHairy();
    HairyOrderBar::CheckAddHairyOrderItem();
    Put({{3, HairyHelper::CHESS_PIECE_LEVEL_1}, {4, HairyHelper::CHESS_PIECE_LEVEL_3}, {5, 100201}});
    Merge().StoreChessDic.emplace(0, ChessFactory::CreateData(HairyHelper::CHESS_PIECE_LEVEL_2));
    Merge().SaveRewardToTopListSpecialChess(HairyHelper::CHESS_PIECE_LEVEL_2);
    Pass(15 * kHour);
    ASSERT_TRUE(Hairy().CouldHairyClose());
    Enter();
    EXPECT_FALSE(Hairy().IsOpenHairy());
    EXPECT_EQ(Board(), (Layout{{5, 100201}}));
    EXPECT_TRUE(Merge().StoreChessDic.empty());
    EXPECT_TRUE(Merge().TopRewardsListSpecialChess.empty());
    EXPECT_FALSE(Merge().IsHaveHairyOrder());
}

TEST_F(HairyOrders, OrdersPayAHairyItemByTheirPower) {
    const std::pair<int, std::vector<int>> cases[] = {{89, {}},           {90, {102301, 1}},  {239, {102301, 1}},
                                                      {240, {102302, 1}}, {480, {102303, 1}}, {5000, {102303, 1}}};
    for (const auto& [power, reward] : cases) {
        EXPECT_EQ(HairyHelper::GetOrderReward(power), reward) << power;
    }
    for (const int id : {102301, 102304}) {
        EXPECT_TRUE(HairyHelper::IsHairyChessId(id));
    }
    EXPECT_FALSE(HairyHelper::IsHairyChessId(102305));
}

TEST_F(HairyOrders, ALevelPaysItsCardPackOnlyWhileTheCollectionRuns) {
    CardPackData::Current().IsOpen = false;
    EXPECT_EQ(HairyHelper::GetHairyReward(1), (std::vector<int>{1, 150, 1209, 1}));
    CardPackData::Current().IsOpen = true;
    EXPECT_EQ(HairyHelper::GetHairyReward(1), (std::vector<int>{1, 150, 1209, 1, 201, 1}));
    EXPECT_TRUE(HairyHelper::GetHairyReward(5).empty());
}

TEST_F(HairyOrders, ARewardTextThatIsNotPairsIsAContentError) {
    HairyRewardConf table;
    table.Parse(*JsonData::Parse(R"([{"Level": 1, "Rewards": "1,150,1209"}, {"Level": 2, "Rewards": "1,x"},
                                   {"Level": 3, "Rewards": "1,400"}, {"Level": 4, "Rewards": "1,800"}])"));
    EXPECT_FALSE(table.GetRewards(1).has_value());
    EXPECT_EQ(table.GetRewards(2), (std::vector<int>{1, 0}));
    EXPECT_EQ(table.GetRewards(3), (std::vector<int>{1, 400}));
    EXPECT_FALSE(table.GetCardReward(3).has_value());
    EXPECT_FALSE(Log::TakeFaults().empty());
}

}  // namespace
}  // namespace Game
