/*
 * Checks how blocking pieces wear down, count towards goals and leave the board. A test draws a
 * small board as text, rows parted by slashes, and a BoardPlan adds the goals and the exact
 * element for chosen cells. It then plays a swap or fires a rocket, and compares the goal
 * arrivals, the page data or the board's text with what must remain.
 */
#include <gtest/gtest.h>

#include "match3/view/board/ElementLayer.h"
#include "support/BoardPlan.h"

namespace Game {
namespace {

using enum GoalType;

// The swap brings the red of {0, 2} down to complete row 1, whose cell {1, 0} lies right above the
// element at {2, 0}. The rocket at {2, 3} then sweeps row 2, so a piece that the match left
// standing goes now.
TEST(Obstacles, EachKindTakesItsHitsAndCountsOnce) {
    const struct {
        const char* element;
        GoalType goal;
        bool yieldsToMatches;
    } cases[] = {
        {"2", Box, true},
        {"9", Statue, false},
        {"10#4=1", ColoredBox, true},
        {"10#4=2", ColoredBox, false},
        {"12", GoldCoin, true},
        {"18", Candy, true},
        {"25", Cup, true},
        {"27", Safe, false},
        {"28", Vase, true},
        {"36", Gem, true},
        {"39", Croissant, true},
        {"52", Bone, true},
        {"54", Walnut, true},
        {"4", Ring, true},
        {"15", Chocolate, true},
        {"20#4=1", Candle, true},
    };
    for (const auto& [element, goal, yieldsToMatches] : cases) {
        SCOPED_TRACE(element);
        TestBoard game("__r_/rrg_/._.-", BoardPlan{fmt::format("{}=9", ToInt(goal)), {{{2, 0}, element}}});
        game.Play({{0, 2}, {1, 2}});
        EXPECT_EQ(game.Arrived[goal], yieldsToMatches ? 1 : 0);
        // Where the match was enough, this line finds the cell already free and must add nothing
        // to the count.
        Fire(game, {2, 3});
        EXPECT_EQ(game.Arrived[goal], 1);
        EXPECT_EQ(Needed(game, goal), 8);
        EXPECT_FALSE(game.Page().GetElementAt({2, 0}));
    }
}

// Only the first rocket crosses the croissant, which starts at level 2 and is not collected by it.
// The level then goes 2, 1, 2, 1 from round to round, hit or not.
TEST(Obstacles, ACroissantOpensAndClosesWithTheRoundsAndIsSafeWhileClosed) {
    TestBoard game("-./__/-_/__/-_", BoardPlan{"39=1", {{{0, 1}, "39#6=2"}}});
    const auto levelAfter = [&](TilePos rocket) {
        Fire(game, rocket);
        game.Wait(1);
        return game.Page().GetElementAt({0, 1})->Level;
    };
    EXPECT_EQ(levelAfter({0, 0}), 1);
    EXPECT_EQ(levelAfter({2, 0}), 2);
    EXPECT_EQ(levelAfter({4, 0}), 1);
    EXPECT_EQ(game.Arrived[Croissant], 0);
}

// The refrigerator covers two columns of rows 0 and 1, so each rocket crosses two of its cells:
// the first only opens the door, the second frees two cans.
TEST(Obstacles, ARefrigeratorLosesItsDoorFirstAndThenACanForEachCellHit) {
    TestBoard game("-../-../_||", BoardPlan{"12=10", {{{0, 1}, "6#1=2#2=2"}}, {{{0, 0}, "6:4#1"}}});
    Fire(game, {0, 0});
    EXPECT_EQ(game.Arrived[Soda], 0);
    Fire(game, {1, 0});
    EXPECT_EQ(game.Arrived[Soda], 2);
    EXPECT_EQ(game.Page().GetElementAt({0, 1})->MaxExplodeNum, 8);
}

TEST(Obstacles, ASlabOfChocolateGoesWithItsFirstFinishedSquareAndSparesItsNeighbour) {
    // The value after 12= names the next square: {0, 0} leads to {0, 1} and that to {0, 2}.
    // Nothing leads to {0, 3}, so it stays.
    const BoardPlan::Texts slabs = {
        {{0, 0}, "15#12=0-1"}, {{0, 1}, "15#6=3#12=0-2"}, {{0, 2}, "15#6=3"}, {{0, 3}, "15#6=3"}};
    TestBoard game("..../|___", BoardPlan{"21=4", slabs});
    Fire(game, {1, 0});
    EXPECT_EQ(game.Text(), "...%/.___");
    EXPECT_EQ(game.Arrived[Chocolate], 3);
}

TEST(Obstacles, AShelfStandsUntilItsLastPlateHasGone) {
    const auto shelf = [](TilePageCfg& page) { page.ShelfLinkedCfg.AddLinkedPoints({{0, 0}, {0, 2}, {0, 1}}); };
    const BoardPlan::Texts plates = {{{0, 0}, "40#6=2"}, {{0, 1}, "40#6=2"}, {{0, 2}, "40#6=2"}};
    TestBoard game("...-/|___", BoardPlan{.Goals = "40=9", .Elements = plates, .Features = shelf});
    // The plate above the rocket counts at once, yet its cell stays taken until the other two go.
    Fire(game, {1, 0});
    EXPECT_EQ(game.Text(), "%%%-/.___");
    EXPECT_EQ(game.Arrived[Plate], 1);
    Fire(game, {0, 3});
    EXPECT_EQ(game.Text(), "..../.___");
    EXPECT_EQ(game.Arrived[Plate], 3);
}

TEST(Obstacles, ABarGivesUpItsFarCellWithEachHit) {
    for (const auto& [bar, goal] : {std::pair("23#1=3#8=8", CandyBar), std::pair("42#1=3#8=8", Column)}) {
        SCOPED_TRACE(bar);
        TestBoard game("__g/.../||_", BoardPlan{fmt::format("{}=1", ToInt(goal)), {{{1, 0}, bar}}});
        // Hitting the near cell {1, 0} frees the far one, {1, 2}, and the green piece drops into
        // it.
        Fire(game, {2, 0});
        EXPECT_EQ(game.Text(), "__./%%g/.|_");
        Fire(game, {2, 1});
        EXPECT_EQ(game.Arrived[goal], 1);
        EXPECT_EQ(game.Text().find('%'), std::string::npos);
    }
}

TEST(Obstacles, CandlesOfAColourGoTogetherOnceAllBurnInTheOpen) {
    // The pair with 4=1 goes: the first rocket lights {0, 1}, and the second uncovers {2, 1},
    // which burns from the start at level 2. The pair with 4=3 stays, as no rocket reaches {4, 1}.
    const BoardPlan::Texts candles = {
        {{0, 1}, "20#4=1"}, {{0, 2}, "20#4=3#6=2"}, {{2, 1}, "20#4=1#6=2"}, {{4, 1}, "20#4=3"}};
    TestBoard game("-../___/-._/___/_._", BoardPlan{"23=4", candles, {{{2, 1}, "3:11"}}});
    Fire(game, {0, 0});
    EXPECT_EQ(game.Arrived[Candle], 0);
    Fire(game, {2, 0});
    EXPECT_EQ(game.Arrived[Candle], 2);
    EXPECT_EQ(game.Text(), "..%/___/.._/___/_%_");
}

TEST(Obstacles, ACarpetRollLaysItsWholeLineWhateverStandsThere) {
    TestBoard game("g.2b/_|__", BoardPlan{"11=20", {{{0, 1}, "16#8=8"}}});
    Fire(game, {1, 1});
    // All four cells of the row are carpeted; on the way the roll takes g and b and brings the box
    // from two levels to one.
    EXPECT_EQ(game.Text(), "..#./_.__");
    EXPECT_EQ(game.Arrived[Carpet], 4);
}

TEST(Obstacles, ACoinPaysOnlyInACoinLevel) {
    for (const auto& [goals, coins] : {std::pair("27=1", 1), std::pair("1=9", 0)}) {
        TestBoard game("-.", BoardPlan{goals, {{{0, 1}, "24"}}});
        Fire(game, {0, 0});
        EXPECT_EQ(game.Text(), "..");
        EXPECT_EQ(game.Board().Play().Coins(), coins);
    }
}

TEST(Obstacles, PinatasJuicersAndCatHousesClearLikePlainPieces) {
    for (const char* element : {"17", "17#6=3", "13", "13#6=4", "4", "4#6=4"}) {
        SCOPED_TRACE(element);
        TestBoard game("__r_/rrg_/._.-", BoardPlan{"7=9", {{{2, 0}, element}}});
        game.Play({{0, 2}, {1, 2}});
        EXPECT_FALSE(game.Page().GetElementAt({2, 0}));
    }
    for (const char* element : {"19", "19#6=2"}) {
        SCOPED_TRACE(element);
        TestBoard game("__r_/rrg_/._.-/.___", BoardPlan{"7=9", {{{2, 0}, element}}});
        // The element reaches down into row 3, which is why this board needs a fourth row.
        ASSERT_TRUE(game.Page().GetElementAt({3, 0}));
        game.Play({{0, 2}, {1, 2}});
        EXPECT_FALSE(game.Page().GetElementAt({2, 0}));
    }
}

TEST(BusyMarks, GoWithTheirNodeOnEveryWayOut) {
    {
        // A box of two levels takes the rocket's line, and then the bomb's blast while it still shakes from the first.
        TestBoard game("-2*", BoardPlan{fmt::format("{}=9", ToInt(Box)), {{{0, 1}, "2#6=2"}}});
        Fire(game, {0, 0});
        EXPECT_EQ(game.Text(), "...");
        EXPECT_EQ(game.Arrived[Box], 1);
    }
    // A marked node that is destroyed holds nothing.
    TestBoard game("rgb");
    const Ref<ElementNode> marked = game.Board().Elements().GetElementNodeAt({0, 1});
    game.Board().Clearing().TakeUp(marked, MatchStatus::Actioning);
    EXPECT_TRUE(game.Board().Clearing().IsClearing());
    marked->Node().Destroy();
    game.Step();
    EXPECT_FALSE(game.Board().Clearing().IsClearing());
}

}  // namespace
}  // namespace Game
