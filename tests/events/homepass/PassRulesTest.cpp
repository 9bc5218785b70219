/*
 * Checks the pass's fixed rules without opening a season: which window a moment falls in, how flat
 * lists of id and count pairs are sorted and read, and how medals turn into levels. The calendar
 * and list cases call PassHelper with literal input, while the table cases read HomePassConf under
 * the HomePassTest fixture.
 */
#include <gtest/gtest.h>

#include "events/homepass/HomePassConf.h"
#include "events/homepass/HomePassHelper.h"
#include "events/homepass/HomePassTest.h"

namespace Game {
namespace {

constexpr int64_t S = PassHelper::PassLoopStartTime;
// S + n * D is both the end of one window and the start of the next, which is why the cases probe
// one second to either side of it.
constexpr int64_t D = PassHelper::PassDuration;

TEST(PassCalendar, SeasonsAreTwentyEightDayWindowsFromTheLoopStart) {
    // The end belongs to the next window: S + D - 1 still ends at S + D, while S + D already ends
    // at S + 2 * D. A moment before the loop is given the first window's end.
    const std::pair<int64_t, int64_t> cases[] = {
        {S - 1, S + D}, {S, S + D}, {S + D - 1, S + D}, {S + D, S + 2 * D}, {S + 10 * D + 5, S + 11 * D}};
    for (const auto& [now, end] : cases) {
        EXPECT_EQ(PassHelper::GetCurPassEndTime(now), end) << now;
    }
    // Both bounds lie outside: the start second itself does not count, the one after it does.
    EXPECT_FALSE(PassHelper::IsInChristmasPass(PassHelper::ChristmasPassStartTime));
    EXPECT_TRUE(PassHelper::IsInChristmasPass(PassHelper::ChristmasPassStartTime + 1));
    EXPECT_FALSE(PassHelper::IsInChristmasPass(PassHelper::ChristmasPassEndTime));
    EXPECT_EQ(PassHelper::GetSeasonKey(S - 1), 202511);
}

TEST(PassRewardLists, SortLeadsWithTheFrameCoinsAndBoosters) {
    EXPECT_EQ(PassHelper::SortPassRewardsList({22, 2, 1, 500, 1206, 1}), (std::vector<int>{1, 500, 22, 2, 1206, 1}));
    // A later pair of one id replaces the count.
    EXPECT_EQ(PassHelper::SortPassRewardsList({13, 1, 602, 2, 13, 4}), (std::vector<int>{602, 2, 13, 4}));
    EXPECT_TRUE(PassHelper::SortPassRewardsList({}).empty());
    // Only the id places are matched: in the second list the first 602 is a count of coins, and
    // the real 602 pair names frame 1, not 2.
    EXPECT_TRUE(PassHelper::IsHaveFrameInRewards({1, 5, 602, 2}, 2));
    EXPECT_FALSE(PassHelper::IsHaveFrameInRewards({1, 602, 602, 1}, 2));
}

TEST(PassRewardLists, TitlesColourEverySecondPart) {
    // Parts at odd places between the # signs are coloured. Two parts are too few and leave the
    // text as it was, but four colour both b and d.
    EXPECT_EQ(PassHelper::FormatColoured("a#b#c", "#FFE96C"), "a<color=#FFE96C>b</color>c");
    EXPECT_EQ(PassHelper::FormatColoured("a#b", "#FFE96C"), "a#b");
    EXPECT_EQ(PassHelper::FormatColoured("a#b#c#d", "#F"), "a<color=#F>b</color>c<color=#F>d</color>");
}

class PassTable : public HomePassTest {};

TEST_F(PassTable, MedalsClimbTheRowsThenTenALevel) {
    const HomePassConf& table = HomePassConf::Get();
    ASSERT_TRUE(table.IsAvailable());
    EXPECT_EQ(table.GetNeedMedalNum(0), 0);
    EXPECT_EQ(table.GetNeedMedalNum(7), 10);
    EXPECT_EQ(table.GetNeedMedalNum(31), 10);
    EXPECT_EQ(table.GetAllNeedMedalNum(35), 350);
    // Ten medals make a level, rounded down, so 299 is still 29; the climb goes on past 30 at the
    // same rate.
    const std::pair<int, int> levels[] = {{0, 0}, {9, 0}, {10, 1}, {299, 29}, {300, 30}, {309, 30}, {310, 31}};
    for (const auto& [medals, level] : levels) {
        EXPECT_EQ(table.GetLevelByMedalNum(medals), level) << medals;
    }
    EXPECT_EQ(table.GetPayBoxSprite(5), "Pass_box203");
    EXPECT_EQ(table.GetPayBoxSprite(6), "Pass_box201");
    std::vector<int> copy = table.GetFreeReward(3);
    copy.push_back(9);
    EXPECT_EQ(table.GetFreeReward(3), (std::vector<int>{1, 3}));
    EXPECT_TRUE(table.GetFreeReward(-1).empty());
}

TEST_F(PassTable, CardPacksAmongRewardsAreOnePerPack) {
    // The pair 202, 3 unfolds into three entries of 2, and the coin pair is skipped.
    EXPECT_EQ(PassHelper::GetCardPackRewards({202, 3, 1, 100}), (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(PassHelper::GetCardPackRewards({1, 100}).empty());
}

}  // namespace
}  // namespace Game
