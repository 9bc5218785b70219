/*
 * Checks the arithmetic that keeps a season's end sensible when the device's clock jumps. All
 * times are plain seconds handed in as arguments, so no clock or fixture is needed. The first test
 * runs whole situations through EndAt; the other two pin Waits, Left and OwnEnd at their edges.
 */
#include <gtest/gtest.h>

#include "app/time/SeasonWindow.h"

namespace Game {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kLength = 28 * kDay;
/// A season that opened on its third day, in the window that ends on day 28; the window before ends on day 0.
constexpr int64_t kBegin = 2 * kDay;
// Equal to kLength as a number, but this is a moment and that is a duration.
constexpr int64_t kOwn = 28 * kDay;

TEST(SeasonWindow, ASeasonNeverHasMoreThanItsLengthLeftAndTakesItsOwnEndBackOnceTheClockIsRight) {
    struct Case {
        const char* what;
        int64_t now;
        int64_t end;
        int64_t present;
        int64_t kept;
    };
    const Case cases[] = {
        {"as it runs", 10 * kDay, kOwn, kOwn, kOwn},
        {"a day back, before it opened, in its own window", kDay, kOwn, kOwn, kOwn},
        {"a week back, into the window before", -5 * kDay, kOwn, 0, 0},
        {"13 months back", -394 * kDay, kOwn, -392 * kDay, -392 * kDay},
        {"still back, on the next start", -394 * kDay + 3600, -392 * kDay, -392 * kDay, -392 * kDay},
        {"put right", 3 * kDay, -392 * kDay, kOwn, kOwn},
        {"put right past its own end", 30 * kDay, -392 * kDay, 56 * kDay, kOwn},
        {"past its end", 30 * kDay, kOwn, 56 * kDay, kOwn},
    };
    // An end with more than 28 days left gives way to the present window's: from day -5 to day 28
    // are 33 days, so 0 is kept. On day 30 an end before kBegin goes back to kOwn, though the
    // present window ends on day 56.
    for (const Case& each : cases) {
        const SeasonWindow window{kBegin, kOwn, each.present, kLength};
        EXPECT_EQ(window.EndAt(each.end, each.now), each.kept) << each.what;
    }
}

TEST(SeasonWindow, AWaitWithMoreThanItsLengthLeftIsOver) {
    EXPECT_TRUE(SeasonWindow::Waits(10 * kDay, kLength, kDay));
    // Exactly the full length still waits; one second more does not.
    EXPECT_TRUE(SeasonWindow::Waits(kLength, kLength, 0));
    EXPECT_FALSE(SeasonWindow::Waits(kLength + 1, kLength, 0)) << "the clock was set back across it";
    EXPECT_FALSE(SeasonWindow::Waits(kDay, kLength, kDay)) << "it is over";
}

TEST(SeasonWindow, ACountdownShowsAtMostItsLengthAndAnEndBeforeItsBeginIsMendedToItsOwn) {
    EXPECT_EQ(SeasonWindow::Left(kOwn, kLength, 10 * kDay), 18 * kDay);
    EXPECT_EQ(SeasonWindow::Left(kOwn, kLength, -392 * kDay), kLength) << "a clock set back 13 months";
    // Only the top is capped: a passed end gives a negative count.
    EXPECT_EQ(SeasonWindow::Left(kOwn, kLength, kOwn + 1), -1) << "over";

    EXPECT_EQ(SeasonWindow::OwnEnd(kBegin, kOwn, kOwn), kOwn);
    EXPECT_EQ(SeasonWindow::OwnEnd(kBegin, -392 * kDay, kOwn), kOwn) << "moved by a clock set back 13 months";
    EXPECT_EQ(SeasonWindow::OwnEnd(kBegin, kBegin + 1, kOwn), kBegin + 1);
    EXPECT_EQ(SeasonWindow::OwnEnd(kBegin, 0, kOwn), 0) << "a round without an end keeps none";
}

}  // namespace
}  // namespace Game
