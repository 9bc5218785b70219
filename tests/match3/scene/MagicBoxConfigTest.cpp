/*
 * Feeds small JSON tables to two config classes and checks their lookups for repeated keys, zero
 * counts, blank fields and absent keys.
 */
#include <gtest/gtest.h>

#include "match3/scene/MagicBoxConfig.h"

namespace Game {
namespace {

using enum WinStreakBoosterType;

TEST(MagicBoxConfig, ARowListsItsBoostersInPlacingOrderAndOnlyTheFirstRowOfAStreakCounts) {
    MagicBoxConfig table;
    table.Parse(*JsonData::Parse(R"([{"ID": 1, "Top": 2, "RowCol": 1, "Bomb": 0, "Rainbow": 1, "Double": 3},
                                     {"ID": 1, "Top": 5}, {"ID": 2, "Bomb": 2}])"));
    // Top 2, RowCol 1 and Rainbow 1 unroll to four entries and Bomb 0 to none. Double adds nothing
    // here and is read from the row itself.
    const auto boosters = table.GetBoosters(1);
    EXPECT_EQ(std::vector(boosters.begin(), boosters.end()),
              (std::vector<WinStreakBoosterType>{Single, Single, RowCol, Rainbow}));
    ASSERT_TRUE(table.GetItemConfig(1));
    EXPECT_EQ(table.GetItemConfig(1)->Double, 3);
    EXPECT_EQ(table.GetBoosters(2).size(), 2u);
    EXPECT_FALSE(table.GetItemConfig(3));
    EXPECT_TRUE(table.GetBoosters(3).empty());
}

TEST(MonthlyBonusCfg, ADayKeepsItsLastRowAndSkipsEmptyRewards) {
    const MonthlyBonusCfg table(*JsonData::Parse(R"([{"Day": 1, "Reward_1": "1:100"},
                                                     {"Day": 1, "Reward_1": "11:2", "Reward_2": "", "Reward_3": "12:1"}])"));
    // The second row for day 1 replaces the first, and its blank Reward_2 takes no slot, so index
    // 1 holds "12:1".
    const std::vector<Reward>* rewards = table.GetRewardForDay(1);
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[1].Count, 1);
    EXPECT_FALSE(table.GetRewardForDay(2));
}

}  // namespace
}  // namespace Game
