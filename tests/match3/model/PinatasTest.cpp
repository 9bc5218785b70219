#include <gtest/gtest.h>

#include "support/BoardPlan.h"

namespace Game {
namespace {

using enum GoalType;

// Candies: 22, cats: 15. A cat house with "11=1" shows its cat.
TEST(Pinatas, ABurstPinataLetsOutThreeCandiesAndAShownCatGoesHome) {
    const struct {
        const char* element;
        const char* goals;
        GoalType goal;
        int arrived;
        int needed;
    } cases[] = {
        {"17", "22=6", Candy, 3, 3},         // three of six
        {"17#6=3", "22=3", Candy, 3, 0},     // whatever its level
        {"17", "22=2", Candy, 2, 0},         // no more than the goal asks
        {"13#11=1", "15=2", Cat, 1, 1},      // one cat of two
        {"13#6=4#11=1", "15=1", Cat, 1, 0},  // whatever its level
        {"13", "15=1", Cat, 0, 1},           // a closed chest holds no cat
    };
    for (const auto& [element, goals, goal, arrived, needed] : cases) {
        SCOPED_TRACE(element);
        TestBoard game("__r_/rrg_/._.-", BoardPlan{goals, {{{2, 0}, element}}});
        game.Play({{0, 2}, {1, 2}});
        EXPECT_FALSE(game.Page().GetElementAt({2, 0}));
        EXPECT_EQ(game.Arrived[goal], arrived);
        EXPECT_EQ(Needed(game, goal), needed);
    }
}

TEST(Pinatas, ARocketBurstsAPinataAndFreesACatOnTheWay) {
    TestBoard game("-...", BoardPlan{"22=3#15=1", {{{0, 1}, "17#6=2"}, {{0, 3}, "13#6=2#11=1"}}});
    Fire(game, {0, 0});
    EXPECT_EQ(game.Arrived[Candy], 3);
    EXPECT_EQ(game.Arrived[Cat], 1);
    EXPECT_TRUE(game.Board().Play().Goals.IsCompleted());
}

}  // namespace
}  // namespace Game
