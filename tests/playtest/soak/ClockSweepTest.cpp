#include "playtest/soak/ClockSweep.h"

#include <gtest/gtest.h>

#include "playtest/soak/Year.h"

namespace Playtest {
namespace {

TEST(ClockSweep, ReadsEachLookOfAButtonsCountdown) {
    const std::pair<const char*, std::optional<int64_t>> cases[] = {
        {"47:59:10", 47 * 3600 + 59 * 60 + 10},
        {"05:00", 5 * 60},
        {"2d 13h", 2 * 86400 + 13 * 3600},
        {"5d", 5 * 86400},
        {"-0:00:05", -5},
        {"Finished", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(ParseCountdown(text), seconds) << text;
    }
}

// Each clock set back is put right by the last day, in one step or two, and never on the first day, nor on the days
// kept free for the jump; over forty fortnights every span is met, offline too.
TEST(YearRun, TheClockMovesOfAFortnightArePutRightByItsEnd) {
    constexpr int kDays = 14;
    std::set<int> spans;
    int offline = 0;
    int twoSteps = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        const std::set<int> kept{6, 7, 8};
        const std::vector<ClockMove> moves = PlanClockMoves(seed, kDays, kept);
        ASSERT_EQ(moves.size(), size_t(kDays));
        EXPECT_FALSE(moves[0].IsMove()) << seed;
        bool behind = false;
        for (int day = 0; day < kDays; ++day) {
            const ClockMove& move = moves[static_cast<size_t>(day)];
            if (kept.contains(day)) {
                EXPECT_FALSE(move.IsMove()) << seed << " day " << day;
            }
            if (move.IsMove() && !move.IsCorrection) {
                EXPECT_FALSE(behind) << seed << " day " << day;
                spans.insert(move.Back);
                offline += move.IsOffline;
            }
            if (move.IsCorrection && move.Back > 0) {
                EXPECT_TRUE(behind) << seed << " day " << day;
                ++twoSteps;
            }
            if (move.IsMove()) {
                behind = move.Back > 0;
            }
        }
        EXPECT_FALSE(behind) << seed;
    }
    EXPECT_EQ(spans, (std::set<int>{86400, 7 * 86400, 19 * 86400, 30 * 86400}));
    EXPECT_GT(offline, 0);
    EXPECT_GT(twoSteps, 0);
}

}  // namespace
}  // namespace Playtest
