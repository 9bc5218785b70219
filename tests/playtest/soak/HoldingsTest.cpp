#include "playtest/soak/Holdings.h"

#include <gtest/gtest.h>

namespace Playtest {
namespace {

std::string Text(std::vector<std::pair<std::string, std::string>> facts) {
    Holdings holdings;
    holdings.Facts = std::move(facts);
    return holdings.ToText(0);
}

// Names and values that hold spaces, or the characters that part facts and texts, are compared as whole facts: two
// changes inside one value never cancel, and a fact never runs into the next.
TEST(Holdings, DifferencesNameEachWholeFactThatChanged) {
    const std::string before =
        Text({{"coupon", "open 1 level 2 used 3"}, {"album open", "1"}, {"odd", "a; b=c | d"}, {"level", "90"}});
    EXPECT_EQ(Differences(before, before), "");
    EXPECT_EQ(
        Differences(
            before,
            Text({{"coupon", "open 1 level 3 used 2"}, {"album open", "1"}, {"odd", "a; b=c | d"}, {"level", "90"}})),
        "coupon: open 1 level 2 used 3 -> open 1 level 3 used 2");
    EXPECT_EQ(
        Differences(before, Text({{"coupon", "open 1 level 2 used 3"}, {"album open", "0"}, {"odd", "a; b=c | e"}})),
        "album open: 1 -> 0; level: 90 -> none; odd: a; b=c | d -> a; b=c | e");
    EXPECT_EQ(before.find(" | "), std::string::npos) << "the kill run parts two texts at \" | \"";
}

}  // namespace
}  // namespace Playtest
