/*
 * Checks the rules of the merge pass: the level that a points total gives, the boxes drawn past
 * level 36, the season windows, and helpers for points, rewards and prices. Fixtures that need
 * another level table install it in their constructor, before a test body asks for anything. A
 * typical body then opens a season with OpenAt, buys or adds points through Pass(), and reads the
 * outcome from Round(). Deluxe bought before the points lifts the cap at 36 at once; bought after,
 * it starts from the capped total.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config/ConfigManager.h"
#include "economy/wallet/BagData.h"
#include "events/mergepass/MergePassConf.h"
#include "events/mergepass/MergePassHelper.h"
#include "events/mergepass/MergePassTest.h"
#include "events/mergepass/MergePassViews.h"
#include "framework/time/DateTime.h"

namespace Game {
namespace {

class MergePassRules : public MergePassTest {};

int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime{year, month, day, hour, minute, second}.ToSeconds();
}

TEST_F(MergePassRules, PointsBecomeLevelsAndBoxLevels) {
    const MergePassConf& table = MergePassHelper::Table();
    ASSERT_TRUE(table.HasBoxLevels());
    // Levels 2 to 36 cost 10 points each, so 36 is reached at 35 * 10 = 350; past it a level costs
    // 100. 600 points give 36 + 250 / 100 = 38, the spare 50 not counting, and a total below zero
    // stays at level 1.
    const std::pair<int, int> cases[] = {{-5, 1},   {0, 1},    {9, 1},    {10, 2},        {349, 35},
                                         {350, 36}, {449, 36}, {450, 37}, {350 + 250, 38}};
    for (const auto& [points, level] : cases) {
        EXPECT_EQ(table.GetLevelByPointsNum(points), level) << points;
    }
    EXPECT_EQ(table.GetNeedPointsNum(1), 0);
    EXPECT_EQ(table.GetNeedPointsNum(2), 10);
    EXPECT_EQ(table.GetNeedPointsNum(37), 100);
    EXPECT_EQ(table.GetNeedPointsNum(50), 100);
    EXPECT_EQ(table.GetAllNeedPointsNum(38), 550);
    EXPECT_EQ(table.GetBoxRewards(), (std::vector<int>{1, 50, 21, 1, 1208, 1}));
}

/// Row 37 is what the box levels divide by and draw from: a table without it is a content error, and the pass then
/// stops at level 36 instead of dividing by nothing or drawing from nothing.
class MergePassBrokenBoxRow : public MergePassTest, public testing::WithParamInterface<std::string> {
protected:
    MergePassBrokenBoxRow() { UseTables(Rows(GetParam())); }
};

TEST_P(MergePassBrokenBoxRow, IsAContentErrorAndThePassStopsAt36) {
    const MergePassConf& table = MergePassHelper::Table();
    EXPECT_FALSE(table.HasBoxLevels());
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
    EXPECT_EQ(table.GetLevelByPointsNum(100000), 36);
    OpenAt(30);
    // Deluxe is bought so that the broken row is what holds the level at 36; without it the cap of
    // the ordinary pass would stop the level there too.
    Pass().BuyDeluxePass();
    Pass().AddPassPointsNum(5000);
    EXPECT_EQ(Round().PassLevel, 36);
    EXPECT_TRUE(Round().WaitCliamBoxRewards.empty());
}

// In turn: a level that costs nothing, which could not be divided by; no rewards to draw from; a
// reward list of odd length, which leaves an id without its count; and a row numbered 38, so that
// 37 is absent.
INSTANTIATE_TEST_SUITE_P(Rows, MergePassBrokenBoxRow,
                         testing::Values(R"({"Level": 37, "XP": 0, "Pay": [1, 50]})", R"({"Level": 37, "XP": 100})",
                                         R"({"Level": 37, "XP": 100, "Pay": [1, 50, 21]})",
                                         R"({"Level": 38, "XP": 100})"));

/// Without the level table a level's points are unknown, which its callers must not take for a level that costs none.
class MergePassWithoutTable : public MergePassTest {
protected:
    MergePassWithoutTable() { UseTables(std::nullopt); }
};

TEST_F(MergePassWithoutTable, NeedsMinusOnePointsForEveryLevel) {
    EXPECT_EQ(MergePassHelper::GetNeedPointsNumByPassLevel(2), -1);
    OpenAt(3);
    // Level 1 costs 0 with a table, so -1 there is what tells an unknown cost from a free level.
    for (const int level : {0, 1, 2, 37}) {
        EXPECT_EQ(MergePassHelper::GetNeedPointsNumByPassLevel(level), -1) << level;
    }
    EXPECT_THAT(Log::TakeFaults(), testing::Each(testing::HasSubstr("Configs/Game/MergePassConf.json")));
}

TEST_F(MergePassRules, WithoutDeluxeTheLevelStopsAt36WithOneBoxLevelBanked) {
    OpenAt(30);
    Pass().AddPassPointsNum(5000);
    EXPECT_EQ(Round().PassLevel, 36);
    // 290 points plus 5000 would be 5290, but without deluxe the total is cut to 350 + 100: level
    // 36 and one box level kept for a later purchase.
    EXPECT_EQ(Round().PassPointsNum, 450);
    EXPECT_TRUE(Round().WaitCliamBoxRewards.empty());
    // Bought later: the 1500 points and the banked level each draw a box.
    Pass().BuyDeluxePass();
    Pass().BuyDeluxePassUpdateLevel();
    // 1950 points leave 1600 past level 36, which is 16 box levels and level 52. A box is stored
    // as two numbers, id and count, hence 32 entries.
    EXPECT_EQ(Round().PassLevel, 36 + (450 + 1500 - 350) / 100);
    EXPECT_EQ(Round().WaitCliamBoxRewards.size(), 2u * 16);
}

TEST_F(MergePassRules, DeluxeDrawsOneBoxPerLevelPast36WithoutRepeatsUntilThePoolIsUsed) {
    OpenAt(30);
    Pass().BuyDeluxePass();
    // OpenAt(30) starts at 290 points: 60 more reach level 36, and 300 beyond that make three box
    // levels.
    Pass().AddPassPointsNum(350 - 290 + 300);
    EXPECT_EQ(Round().PassLevel, 39);
    std::vector<int> drawn = Round().WaitCliamBoxRewards;
    ASSERT_EQ(drawn.size(), 6u);
    std::vector<std::pair<int, int>> pairs;
    for (size_t at = 0; at < drawn.size(); at += 2) {
        pairs.emplace_back(drawn[at], drawn[at + 1]);
    }
    std::ranges::sort(pairs);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 50}, {21, 1}, {1208, 1}}));
    // Three draws have used up the three rewards of the pool. The next one refills it and takes
    // one pair, which leaves two pairs, or 4 numbers.
    EXPECT_TRUE(Round().BoxRewardsList.empty());
    Pass().AddPassPointsNum(100);
    EXPECT_EQ(Round().WaitCliamBoxRewards.size(), 8u);
    EXPECT_EQ(Round().BoxRewardsList.size(), 4u);
    // Counted for the red point, then paid once.
    EXPECT_EQ(Pass().GetRemainRewardNum(), 36 * 2 + 4);
    const int gold = DataManager::GetBagData().GetPropCount(PropID::Gold);
    Pass().ClaimBoxReward();
    EXPECT_FALSE(Pass().IsHaveWaitClaimBoxReward());
    // At least 50, since the first three draws held the pool's one {1, 50}; the fourth may have
    // been a second.
    EXPECT_GE(DataManager::GetBagData().GetPropCount(PropID::Gold), gold + 50);
}

TEST_F(MergePassRules, TheSeasonCalendar) {
    // Before the loop, seasons run from the 15th to the 15th, named after the month they began in.
    EXPECT_EQ(MergePassHelper::GetMergePassYearMonthFromTimestampUtc(Utc(2025, 11, 14, 23, 59, 59)),
              (std::pair{2025, 10}));
    EXPECT_EQ(MergePassHelper::GetMergePassYearMonthFromTimestampUtc(Utc(2025, 11, 15)), (std::pair{2025, 11}));
    EXPECT_EQ(MergePassHelper::GetMergePassYearMonthFromTimestampUtc(Utc(2026, 1, 3)), (std::pair{2025, 12}));
    EXPECT_EQ(MergePassHelper::GetMergePassEndTimestampUtc(Utc(2025, 11, 14)), Utc(2025, 11, 15, 23, 59, 59));
    EXPECT_EQ(MergePassHelper::GetMergePassEndTimestampUtc(Utc(2025, 12, 20)), Utc(2026, 1, 15, 23, 59, 59));
    // Then 28-day spans from the loop's start; a boundary opens the next one.
    const int64_t loop = MergePassHelper::MergePassLoopStartTime;
    // One second before the loop starts, the answer is already the end of its first span, the same
    // as at the start itself.
    EXPECT_EQ(MergePassHelper::GetCurMergePassEndTime(loop - 1), loop + MergePassHelper::MergePassDuration);
    EXPECT_EQ(MergePassHelper::GetCurMergePassEndTime(loop), Utc(2026, 1, 11, 16));
    EXPECT_EQ(MergePassHelper::GetCurMergePassEndTime(loop + MergePassHelper::MergePassDuration),
              loop + 2 * MergePassHelper::MergePassDuration);
    EXPECT_EQ(MergePassHelper::GetCurMergePassEndTime(kToday), kWindowEnd);
}

TEST_F(MergePassRules, OpensOnServerTimeWithAWholeDayLeftAndNeverTwiceInAWindow) {
    EXPECT_FALSE(Pass().CouldPassOpen());
    ServerAnswers();
    // Exactly one day left is still enough to open; one second less is not.
    clock.Now = double(kWindowEnd - kDay);
    EXPECT_TRUE(Pass().CouldPassOpen());
    clock.Now = double(kWindowEnd - kDay + 1);
    EXPECT_FALSE(Pass().CouldPassOpen());

    clock.Now = double(kToday);
    Pass().PassOpen();
    EXPECT_EQ(Pass().GetEndDate(), kWindowEnd);
    EXPECT_EQ(Pass().TriggerNum, 1);
    EXPECT_FALSE(Pass().CouldPassEnd());
    clock.Now = double(kWindowEnd + 1);
    EXPECT_TRUE(Pass().CouldPassEnd());
    Pass().PassEnd();
    EXPECT_FALSE(Pass().IsOpen);
    // Ending closes the pass but keeps its round, from which unclaimed rewards can still be paid.
    EXPECT_TRUE(Pass().Round);
    EXPECT_FALSE(Pass().PassIsOpenAndActive());

    // After a restart, the ended window stays played; the next one opens.
    MergePassData::Unload();
    clock.Now = double(kToday);
    EXPECT_FALSE(Pass().CouldPassOpen());
    clock.Now = double(kWindowEnd + 10);
    EXPECT_TRUE(Pass().CouldPassOpen());
}

TEST_F(MergePassRules, HelpersOfPointsAndRewards) {
    OpenAt(3);
    std::vector<MergePassTaskItemData> tasks(2);
    tasks[0].RewardNum = 2;
    tasks[1].RewardNum = 3;
    EXPECT_EQ(MergePassHelper::GetNewPointsNum(tasks), 5);
    Pass().BuyDeluxePass();
    EXPECT_EQ(MergePassHelper::GetNewPointsNum(tasks), 8);
    EXPECT_EQ(MergePassHelper::GetNewPointsNum({}), 0);

    // Rewards are flat lists of id and count; equal ids merge, here 100 + 50 = 150 of id 1.
    EXPECT_EQ(MergePassHelper::SortPassRewardsList({1, 100, 1213, 1, 1, 50}), (std::vector<int>{1, 150, 1213, 1}));
    // An odd length cannot be split into pairs, so nothing is returned.
    EXPECT_TRUE(MergePassHelper::ShuffleRewards({1, 2, 3}).empty());
    // Each count is ten times its id, so a pair torn apart by the shuffle would show.
    const std::vector<int> shuffled = MergePassHelper::ShuffleRewards({1, 10, 2, 20, 3, 30, 4, 40});
    std::vector<int> ids;
    for (size_t at = 0; at < shuffled.size(); at += 2) {
        EXPECT_EQ(shuffled[at + 1], shuffled[at] * 10);
        ids.push_back(shuffled[at]);
    }
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(MergePassRules, PricesLoseTheirEmptyCents) {
    const std::array<int, 4> sizes{30, 30, 40, 50};
    // Empty cents are cut only at the very end of the text, so the euro sign after them keeps them
    // in place. The size falls with length: 11 characters give 40 and 12 give 30.
    const std::tuple<std::string, std::string, int> cases[] = {{"$4.99", "$4.99", 50},
                                                               {"$5.00", "$5", 50},
                                                               {"5,00 €", "5,00 €", 50},
                                                               {"1.000,00", "1.000", 50},
                                                               {"12345678901", "12345678901", 40},
                                                               {"123456789012", "123456789012", 30}};
    // Copied, not referenced, because MergePassPriceSize rewrites the price it is given.
    for (auto [price, shown, size] : cases) {
        EXPECT_EQ(MergePassPriceSize(price, sizes), size) << shown;
        EXPECT_EQ(price, shown);
    }
}

}  // namespace
}  // namespace Game
