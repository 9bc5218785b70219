/*
 * Exercises the records of the two weekly themes, Sailing and Mushroom, without opening a view.
 * The tests move the clock, open and close a theme, and read back its board, its reward queue, its
 * collected items and its mini pack. Orders and props reach the running theme through hooks and
 * the reward delivery, and land in the queue that opening has already given one item. Most
 * expectations therefore depend on OpenActivity having run first, and on the week and merge level
 * that the fixture starts with.
 */
#include <gtest/gtest.h>

#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "events/activity/ActivityRewards.h"
#include "events/activity/ActivityTest.h"
#include "events/activity/SailingMergeHelper.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/orders/OrderData.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

/// 2026-12-28 00:30 UTC, a Monday.
constexpr int64_t kMonday = 1798417800;
// Times are in whole seconds, the unit of the event's begin and end.
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kHalfHour = kHour / 2;

// Each closes at the end of its week, and the next opens in the week after.
TEST_F(ActivityTest, ThemesTakeTurnsAndOpenOnlyFromTheirMergeLevel) {
    // The clock jumps a full week, then the game runs for two seconds at the new time before the
    // test asks anything.
    const auto nextWeek = [this] {
        Play.GetHost().Clock.Advance(7.0 * kDay);
        Play.Wait(2);
    };
    // The turn starts with Sailing. An open theme blocks both itself and the other, so two boards
    // cannot run at once.
    EXPECT_TRUE(Sailing().IsAbleToOpen());
    EXPECT_FALSE(Mushroom().IsAbleToOpen());

    Sailing().OpenActivity();
    EXPECT_FALSE(Sailing().IsAbleToOpen());
    EXPECT_FALSE(Mushroom().IsAbleToOpen());
    Sailing().CloseActivity();
    EXPECT_EQ(Merge().ActivityMergeJoinNum, 1);
    EXPECT_FALSE(Mushroom().IsAbleToOpen()) << "this week has had its event";
    nextWeek();
    EXPECT_TRUE(Mushroom().IsAbleToOpen());
    EXPECT_FALSE(Sailing().IsAbleToOpen());

    Mushroom().OpenActivity();
    Mushroom().CloseActivity();
    nextWeek();
    EXPECT_TRUE(Sailing().IsAbleToOpen());

    // One level less is enough to refuse the opening that was allowed a line earlier, so the
    // fixture's merge level is exactly Sailing's threshold.
    --Merge().MergeLevel;
    EXPECT_FALSE(Sailing().IsAbleToOpen());
}

TEST_F(ActivityTest, AnEventEndsAtTheMondayThatClosesItsWeek) {
    // WeekEnd gives Monday 00:00 UTC, which is kMonday less its half hour, plus whole weeks.
    // Sunday 22:30 still belongs to the week that ends 1.5 hours later. From Sunday 23:00 the last
    // hour counts towards the following week, so an event opened then runs for seven days and one
    // hour instead of a single hour.
    const struct {
        int64_t Opened;
        int64_t Ends;
    } cases[] = {
        {kMonday, kMonday - kHalfHour + 7 * kDay},                                       // Monday 00:30
        {kMonday + 5 * kDay, kMonday - kHalfHour + 7 * kDay},                            // Saturday
        {kMonday + 6 * kDay + 22 * kHour, kMonday - kHalfHour + 7 * kDay},               // Sunday 22:59 (here 22:30)
        {kMonday + 6 * kDay + 22 * kHour + kHalfHour, kMonday - kHalfHour + 14 * kDay},  // Sunday 23:00
    };
    for (const auto& [opened, ends] : cases) {
        EXPECT_EQ(ActivityMergeData::WeekEnd(opened), ends) << opened;
    }
    SetTime(kMonday);
    Sailing().OpenActivity();
    EXPECT_FALSE(Sailing().IsAbleToClose());
    // EndTime itself is the first second at which the event can close and the last its countdown
    // shows, as 0. The value -1 is kept for an ended event, so the two must not be mixed up.
    SetTime(Sailing().EndTime);
    EXPECT_TRUE(Sailing().IsAbleToClose());
    EXPECT_EQ(Sailing().GetShownLeft(), 0) << "its countdowns show its last second";
    SetTime(Sailing().EndTime + 1);
    EXPECT_EQ(Sailing().GetShownLeft(), -1) << "and from the next say that it has ended";
    // Mushroom was not opened here: it counts as expired, yet there is nothing of it to close.
    EXPECT_TRUE(Mushroom().IsExpired());
    EXPECT_FALSE(Mushroom().IsAbleToClose());
}

// A week keeps the end it opened with on a clock set back a month and put right in two steps, the first still before
// its opening: the start between them finds the week running, not ended, and its countdowns show at most the week.
// An end that an earlier version moved before the week's begin is its own again at the next start.
TEST_F(ActivityTest, AClockSetBackAndPutRightInTwoStepsKeepsTheWeeksOwnEnd) {
    // Tuesday 10:30 UTC, well inside a week, so both the begin and the end lie far from the clock
    // readings near the opening.
    const int64_t opened = kMonday + kDay + 10 * kHour;
    SetTime(opened);
    Sailing().OpenActivity();
    const int64_t end = Sailing().EndTime;
    const int64_t length = end - opened;
    // The clock reads one hour after the opening, less this lag. With 30 days of lag the plain
    // difference to the end would be the week's length plus 30 days less an hour, so the shown
    // time has to be capped at the length. Only the last pass, with no lag, is past the opening.
    for (const int64_t behind : {30 * kDay, 4 * kDay, int64_t{0}}) {
        SCOPED_TRACE(behind / kDay);
        SetTime(opened + kHour - behind);
        EXPECT_FALSE(Sailing().TakeOwnEndBack());
        EXPECT_EQ(Sailing().EndTime, end);
        EXPECT_FALSE(Sailing().IsAbleToClose());
        EXPECT_GT(Sailing().GetShownLeft(), 0);
        EXPECT_LE(Sailing().GetShownLeft(), length);
    }
    // An end before the begin cannot be the week's own. TakeOwnEndBack returns true only when it
    // had to restore the end, which is why the passes above expect false.
    Sailing().EndTime = opened - 30 * kDay;
    EXPECT_TRUE(Sailing().TakeOwnEndBack());
    EXPECT_EQ(Sailing().EndTime, end);
}

TEST_F(ActivityTest, OpeningLaysTheThemesBoardAndQueuesItsFirstItem) {
    Sailing().OpenActivity();
    const ActivityMergeData& board = Sailing();
    EXPECT_EQ(board.ActivityChessConfId, ConfigID::ActivityChess_3);
    EXPECT_EQ(board.RewardsChessList, std::vector<int>{1000101});
    EXPECT_TRUE(board.MergeMiniPackIsOpen());
    EXPECT_EQ(board.GetChessIdBySlotId(44), 1000101);
    EXPECT_EQ(board.GetChessIdBySlotId(43), 1000101);
    EXPECT_TRUE(board.IsEmptySlotId(31));
    EXPECT_EQ(board.GetActivityChessData(0)->Status, ChessItemStatus::Hide);
    EXPECT_EQ(board.GetActivityChessData(18)->Status, ChessItemStatus::Lock);
    // The collection is filled from the board: an item lying there as normal is Created, one that
    // is merely visible is Appear, and one seen only under a hidden cell stays Lock.
    EXPECT_EQ(board.GetChessInfoStatus(1000101), ChessStatus::Created);
    EXPECT_EQ(board.GetChessInfoStatus(1000103), ChessStatus::Appear);
    EXPECT_TRUE(board.GetActivityChessData(38)->HaveProductChess());
    // The map hands out base pointers, so the cast proves that the factory built the collectable's
    // own type and not a plain item.
    EXPECT_NE(dynamic_cast<ActivityCollectItemData*>(board.GetActivityChessData(3).get()), nullptr);
}

TEST_F(ActivityTest, TheRecordComesBackAsItWasSaved) {
    Sailing().OpenActivity();
    // The record is changed before saving, so that a decoder which merely rebuilt a fresh board
    // would fail: cell 44 rises from 1000101 to 1000102, and the first pack level is claimed.
    Sailing().GetActivityChessData(44)->MergeOnLevelUp();
    Sailing().ClaimMergeMiniPackReward(1);
    ZDEncoder coder;
    Sailing().EncodeWithCoder(coder);

    const JsonData json = JsonData::Parse(coder.Text()).value();
    SailingMergeData copy;
    copy.InitWithCoder(ZDDecoder(json));
    // Encoding the copy again compares every saved field at once. A field that the encoder leaves
    // out would not show in this, so the checks below also look at the copy itself.
    ZDEncoder again;
    copy.EncodeWithCoder(again);
    EXPECT_EQ(again.Text(), coder.Text());
    EXPECT_EQ(copy.GetChessIdBySlotId(44), 1000102);
    EXPECT_NE(dynamic_cast<ActivityCollectItemData*>(copy.GetActivityChessData(3).get()), nullptr);
    EXPECT_TRUE(copy.IsMergeMiniPackClaimReward(1));
}

TEST(SailingMergeHelper, NeighboursAndOrderBands) {
    // Cells are numbered row by row, six to a row and eight rows, so cell 8 is row 1, column 2.
    // Neighbours come in the order above, below, left, right, and those off the board are left
    // out: cell 0 has only 6 below and 1 to the right.
    EXPECT_EQ(SailingMergeHelper::GetSurroundingIds(0), (std::vector<int>{6, 1}));
    EXPECT_EQ(SailingMergeHelper::GetSurroundingIds(47), (std::vector<int>{41, 46}));
    EXPECT_EQ(SailingMergeHelper::GetSurroundingIds(8), (std::vector<int>{2, 14, 7, 9}));
    // The row comes first: rows run from 0 to 7 and columns from 0 to 5.
    EXPECT_FALSE(SailingMergeHelper::IsInBounds(8, 0));
    EXPECT_TRUE(SailingMergeHelper::IsInBounds(7, 5));

    using Reward = std::optional<std::pair<int, int>>;
    // Each pair is an item and its count, listed at the edges of the bands. The upper edge belongs
    // to the lower band: 200 still gives three of 1000101, while 201 gives two of the next item.
    // Up to 25 an order carries nothing.
    const std::pair<int, Reward> bands[] = {
        {-1, std::nullopt},
        {25, std::nullopt},
        {26, std::pair(1000101, 1)},
        {200, std::pair(1000101, 3)},
        {201, std::pair(1000102, 2)},
        {1200, std::pair(1000103, 5)},
        {1201, std::pair(1000103, 6)},
    };
    for (const auto& [power, reward] : bands) {
        EXPECT_EQ(SailingMergeHelper::GetSailingOrderReward(power), reward) << power;
    }
    EXPECT_EQ(SailingMergeHelper::GetMushroomOrderReward(450), std::pair(2000103, 2));
}

TEST_F(ActivityTest, OrdersCarryTheRunningBoardsItemsIntoItsQueue) {
    OrderData order(OrderType::Normal, {300101}, {1001, 2});
    // The same hook runs before and after the opening; with no theme open it must leave the
    // order's rewards alone.
    MergeHooks::Instance().OrderCreated.Run(&order, 450);
    EXPECT_EQ(order.Rewards, (std::vector<int>{1001, 2}));

    Sailing().OpenActivity();
    MergeHooks::Instance().OrderCreated.Run(&order, 450);
    // Rewards are a flat list of id and count in turn, and the theme's pair goes in front of the
    // order's own.
    EXPECT_EQ(order.Rewards, (std::vector<int>{1000103, 2, 1001, 2}));
    EXPECT_TRUE(EventRewards::Deliver(1000103, 2, false));
    // The queue holds one entry per item, not a count, so two of 1000103 become two entries behind
    // the one from the opening.
    EXPECT_EQ(Sailing().RewardsChessList, (std::vector<int>{1000101, 1000103, 1000103}));

    // The mini pack's item props become the theme's first items.
    Give(PropID::Merge_MiniChess_2, 2);
    EXPECT_EQ(Sailing().GetChessRewardsNum(), 5);
    EXPECT_EQ(Sailing().RewardsChessList.back(), 1000102);
}

TEST_F(ActivityTest, OrdersOnTheBarTakeTheItemsOfABoardThatOpensAfterThemAndDropThemWhenItEnds) {
    const auto shown = [](OrderData& order) { OrderBarHooks::Instance().ShowingExtras.Run(&order); };
    OrderData normal(OrderType::Normal, {300110}, {1001, 2}, 1);
    OrderData beginner(OrderType::Beginner, {300110}, {1001, 2}, 1);
    shown(normal);
    EXPECT_EQ(normal.Rewards, (std::vector<int>{1001, 2}));
    Sailing().OpenActivity();
    const int power = PowerOf(normal.Requirements);
    const auto pair = SailingMergeHelper::GetSailingOrderReward(power);
    // The pair is dereferenced below, so the test stops here if the order's power falls in the
    // band without a reward.
    ASSERT_TRUE(pair) << "power " << power;
    shown(normal);
    // Showing happens repeatedly for the same order; a second run must not put another pair in
    // front.
    shown(normal);
    shown(beginner);
    EXPECT_EQ(normal.Rewards, (std::vector<int>{pair->first, pair->second, 1001, 2})) << "taken once";
    EXPECT_EQ(beginner.Rewards, (std::vector<int>{1001, 2}));
    // The flag is cleared directly, so the next showing alone has to strip the pair, without help
    // from CloseActivity.
    Sailing().IsOpen = false;
    shown(normal);
    EXPECT_EQ(normal.Rewards, (std::vector<int>{1001, 2}));
}

TEST_F(ActivityTest, TheMainChainRisesAndTheBoardScoresIt) {
    Sailing().OpenActivity();
    ActivityMergeData& board = Sailing();
    EXPECT_EQ(board.GetMainChessLevel(), 0);
    // The answer is true only when the main chain rises. The same item again, or one of the side
    // chain such as 1000201, changes nothing, while a jump over levels, from 1 to 4, is accepted.
    EXPECT_TRUE(board.UpdateMainChessId(1000101));
    EXPECT_FALSE(board.UpdateMainChessId(1000101));
    EXPECT_FALSE(board.UpdateMainChessId(1000201));
    EXPECT_TRUE(board.UpdateMainChessId(1000104));
    EXPECT_EQ(board.GetMainChessLevel(), 4);

    // The opening layout is removed so that the score comes from known items. An item of level n
    // in the main chain scores 2 to the power n - 1, so level 3 gives 4 and level 1 gives 1;
    // 1000201 is of another chain and gives nothing.
    board.ActivityChessMap.clear();
    board.SaveChessDataInMap(0, ChessFactory::CreateActivityChessData(1000103, board.ActivityChessConfId));
    board.SaveChessDataInMap(1, ChessFactory::CreateActivityChessData(1000101, board.ActivityChessConfId));
    board.SaveChessDataInMap(2, ChessFactory::CreateActivityChessData(1000201, board.ActivityChessConfId));
    EXPECT_EQ(board.GetBoardSlotPageAllChessLevel(), 4 + 1);

    // The top of the chain, once reached and gone from the board, counts once.
    EXPECT_TRUE(board.UpdateMainChessId(1000112));
    // Level 12 scores 2048. It is added for having been reached, and putting the item on the board
    // afterwards does not add it again.
    EXPECT_EQ(board.GetBoardSlotPageAllChessLevel(), 5 + 2048);
    board.SaveChessDataInMap(3, ChessFactory::CreateActivityChessData(1000112, board.ActivityChessConfId));
    EXPECT_EQ(board.GetBoardSlotPageAllChessLevel(), 5 + 2048);
}

TEST_F(ActivityTest, UncoveringTurnsHiddenNeighboursToLockedAndSeen) {
    Sailing().OpenActivity();
    ActivityMergeData& board = Sailing();
    // The coral above cell 21 is met nowhere else on the first board.
    EXPECT_EQ(board.GetChessIdBySlotId(15), 1000202);
    EXPECT_EQ(board.GetChessInfoStatus(1000202), ChessStatus::Lock);
    // Only the four direct neighbours are uncovered: 15 lies right above 21, but 9 is two rows up
    // and stays hidden.
    board.ClearAroundChessHideStatus(21);
    EXPECT_EQ(board.GetActivityChessData(15)->Status, ChessItemStatus::Lock);
    EXPECT_EQ(board.GetChessInfoStatus(1000202), ChessStatus::Appear);
    EXPECT_EQ(board.GetActivityChessData(9)->Status, ChessItemStatus::Hide);

    board.GetActivityChessData(15)->ResuemNormalSatus();
    EXPECT_TRUE(board.GetActivityChessData(15)->IsNormal());
    // Only a locked item becomes normal. A hidden one ignores the call, so it has to be uncovered
    // first.
    board.GetActivityChessData(9)->ResuemNormalSatus();
    EXPECT_EQ(board.GetActivityChessData(9)->Status, ChessItemStatus::Hide);
}

TEST_F(ActivityTest, TheEndPaysCollectablesGalleryEnergyAndKeepsPropsOutOfTheBoard) {
    Sailing().OpenActivity();
    ActivityMergeData& board = Sailing();
    OrderedMap<int, int> owed = board.GetAllNotClaimedRewards();
    // Coins (100101) and sparks (100301) wait hidden on the board; every normal item of the layout is a made entry.
    EXPECT_EQ(owed.Get(1), 2);
    EXPECT_EQ(owed.Get(1002), 2 + board.GetCurCreateChessNum());

    // Without the gallery its one energy for each made entry drops out, leaving the two from the
    // board's sparks.
    board.HideGallery = true;
    EXPECT_EQ(board.GetAllNotClaimedRewards().Get(1002), 2);

    const int coins = Held(PropID::Gold);
    const int boosters = Held(PropID::Hammer);
    const int energy = Energy();
    // The payment follows the map passed in, not what the board owes. It holds one case of each
    // route: coins, energy, an id that turns into the merge item 102003, a booster, and a merge
    // item whose count becomes separate entries.
    OrderedMap<int, int> pay;
    pay[1] = 500;
    pay[1002] = 7;
    pay[203] = 1;
    pay[ToInt(PropID::Hammer)] = 2;
    pay[300101] = 3;
    // Both lists are emptied so that they can be compared whole, order and count included.
    Merge().TopRewardsListA.clear();
    Merge().TopRewardsListTop.clear();
    board.CloseActivity();
    board.ClaimAllRewards(pay, false);
    EXPECT_EQ(Held(PropID::Gold), coins + 500);
    EXPECT_EQ(Energy(), energy + 7);
    EXPECT_EQ(Held(PropID::Hammer), boosters + 2);
    EXPECT_EQ(Merge().TopRewardsListTop, std::vector<int>{102003});
    EXPECT_EQ(Merge().TopRewardsListA, (std::vector<int>{300101, 300101, 300101}));
    EXPECT_TRUE(board.IsGetRewards);
    EXPECT_FALSE(board.CloseAndRemainRewards());
}

TEST_F(ActivityTest, AClosedBoardWithUnpaidLeftoversIsPaidOnce) {
    Sailing().OpenActivity();
    Sailing().CloseActivity();
    EXPECT_TRUE(Sailing().CloseAndRemainRewards());
    const int coins = Held(PropID::Gold);
    // The second call must find the leftovers already paid; the two coins are those hidden on the
    // opening board.
    Sailing().CliamRemainRewards();
    Sailing().CliamRemainRewards();
    EXPECT_EQ(Held(PropID::Gold), coins + 2);
    EXPECT_FALSE(Sailing().CloseAndRemainRewards());
}

TEST_F(ActivityTest, MiniPackLevelsAreTakenInOrderFreeOrBought) {
    Sailing().OpenActivity();
    ActivityMergeData& board = Sailing();
    EXPECT_TRUE(board.MergeMiniPackHasRewardToClaim());
    // Claiming and moving on are separate steps for a free level. The three items of level 1 join
    // the one queued by the opening, and level 2 then has nothing free to claim, only a product to
    // buy.
    board.ClaimMergeMiniPackReward(1);
    board.MergeMiniPackNextLevel();
    EXPECT_EQ(board.GetChessRewardsNum(), 1 + 3);
    EXPECT_FALSE(board.MergeMiniPackHasRewardToClaim());
    EXPECT_EQ(board.GetMergeMiniPackCurIAPProductID(), 3801);

    const int coins = Held(PropID::Gold);
    // A purchase pays its level and moves on by itself, so level 3 is current without a call to
    // MergeMiniPackNextLevel. The pack may not close while that level is still unclaimed.
    board.BuyMergeMiniPackSuccess(3801);
    EXPECT_EQ(Held(PropID::Gold), coins + 500);
    EXPECT_EQ(board.GetMergeMiniPackCurLevel(), 3);
    EXPECT_TRUE(board.MergeMiniPackHasRewardToClaimAndPaid());
    EXPECT_FALSE(board.CouldMergeMiniPackClose());

    // What is left is free up to the next paid level.
    const std::vector<int> rest = board.MergeMiniPackClaimRemainReward();
    EXPECT_EQ(rest, (std::vector<int>{1301, 2, 1002, 10}));
    EXPECT_EQ(board.GetMergeMiniPackCurLevel(), 4);

    // Claiming runs over levels already taken as well; once all ten are marked the pack is no
    // longer open.
    for (int level = 1; level <= 10; ++level) {
        board.MergeMiniPackData_->ClaimReward(level, false);
    }
    EXPECT_FALSE(board.MergeMiniPackIsOpen());
    EXPECT_TRUE(board.IsMergeMiniPackClaimAllReward());
}

TEST_F(ActivityTest, TheMiniPackPopsOnceADayAfterTheEnergyStore) {
    Sailing().OpenActivity();
    MergeMiniPackData& pack = *Sailing().MergeMiniPackData_;
    EXPECT_FALSE(pack.IsCanPopMiniPackView());
    pack.SetTriggeredPopBuyEnergyView();
    EXPECT_TRUE(pack.IsCanPopMiniPackView());
    pack.OnPopMiniPackView();
    // A trigger on the day of the pop is spent: it neither pops the pack again nor carries over,
    // so the next day needs a new visit to the energy store.
    pack.SetTriggeredPopBuyEnergyView();
    EXPECT_FALSE(pack.IsCanPopMiniPackView());
    Pass(static_cast<int>(kDay));
    EXPECT_FALSE(pack.IsCanPopMiniPackView());
    pack.SetTriggeredPopBuyEnergyView();
    EXPECT_TRUE(pack.IsCanPopMiniPackView());
}

TEST_F(ActivityTest, EveryItemHasItsPicture) {
    for (const ConfigID id : {ConfigID::ActivityChess_3, ConfigID::ActivityChess_2}) {
        for (const auto& [chess, row] : GetMergeActivityChessConfig(id).DicItems()) {
            // Rows whose id is not an activity item are skipped, as this picture lookup is only
            // asked for the themes' own items.
            if (ActivityRewards::IsActivityItem(chess)) {
                EXPECT_TRUE(Catalogue::Contains(ActivityRewards::Picture(chess))) << chess;
            }
        }
    }
}

}  // namespace
}  // namespace Game
