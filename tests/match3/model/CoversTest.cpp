/*
 * Plays small boards written as rows of text and checks what becomes of the layers that lie on
 * cells: covers, fences, scarves, carpet, jam and belts. A BoardPlan adds to the text the goals,
 * tile codes and page features that letters cannot express. Each test then fires a piece, plays a
 * swap or clears a group by hand, and reads the page together with Arrived, the count of goal
 * items collected so far.
 */
#include <gtest/gtest.h>

#include "support/BoardPlan.h"

namespace Game {
namespace {

using enum GoalType;

/// Completes three reds along the bottom row of "__r/rrg" and boards like it.
constexpr Swap kThirdRed{{0, 2}, {1, 2}};

// Firing the left piece also sets off the right one, so both blasts cross the row: level 2 at (0,
// 1) is used up and level 3 at (0, 2) drops to 1.
TEST(Covers, GrassHitTwiceAtOnceCountsOnceWhenItIsGone) {
    TestBoard game("-g-", BoardPlan{.Goals = "24=5", .Tiles = {{{0, 1}, "2:4#2"}, {{0, 2}, "2:4#3"}}});
    Fire(game, {0, 0});
    EXPECT_FALSE(game.Page().GetTileCover({0, 1}));
    EXPECT_EQ(game.Page().GetTileCover({0, 2})->CoverLevel, 1);
    EXPECT_EQ(game.Arrived[Grassland], 1);
}

TEST(Covers, AMatchBesideThemTakesHayButOnlyAnExplosionTakesBricks) {
    TestBoard game("__r_/rrgb/yp_-", BoardPlan{.Goals = "25=1#48=1", .Tiles = {{{2, 0}, "3:12"}, {{2, 1}, "3:11"}}});
    game.Play(kThirdRed);
    EXPECT_EQ(game.Arrived[Hay], 1);
    EXPECT_TRUE(game.Page().IsTileCoveredWall({2, 0}));
    EXPECT_FALSE(game.Page().GetElementAt({2, 1})->IsCovered());

    // This blast runs along row 2 and across the gap at (2, 2) to reach the bricks, which the
    // match in row 1 had left whole.
    Fire(game, {2, 3});
    EXPECT_EQ(game.Arrived[Wall], 1);
    EXPECT_EQ(game.Page().GetElementAt({2, 0})->Color, ElementColor::Yellow) << "the bricks have shielded their piece";
}

TEST(Covers, AFenceHoldsPiecesUpUntilAnExplosionCrossesIt) {
    TestBoard game("g/#/|", BoardPlan{.Elements = {{{1, 0}, "2#6=2"}}, .Tiles = {{{1, 0}, "6:4#1"}}});
    // The fence is written on (1, 0) but asked for from (2, 0), so it must be found from the cell
    // below as well.
    ASSERT_TRUE(game.Page().GetTileWall({2, 0}, TileDirection::Up));
    Fire(game, {2, 0});
    EXPECT_FALSE(game.Page().GetTileWall({2, 0}, TileDirection::Up));
}

TEST(Covers, AnEnvelopeIsFreedWithItsLastPetal) {
    TestBoard game("|_-/gb_", BoardPlan{.Goals = "13=1", .Tiles = {{{1, 0}, "11:3=1|2:1"}, {{1, 1}, "2:1"}}});
    Fire(game, {0, 0});
    EXPECT_EQ(Needed(game, Envelope), 1);
    MatchingGroup group;
    // Hits (1, 1) alone: CheckExplodeTileCover gathers the hit in the group and ClearMatchingGroup
    // carries it out.
    game.Board().Clearing().CheckExplodeTileCover({1, 1}, 0, MatchType::Effect, group);
    game.Board().Clearing().ClearMatchingGroup(group);
    game.Settle();
    EXPECT_EQ(game.Arrived[Envelope], 1);
}

TEST(Covers, AScarfLosesACellWithEachHitAndCountsWhenItIsGone) {
    const auto scarf = [](TilePageCfg& page) { page.ScarfCfgs.emplace_back(TilePos{0, 0}, TilePos{0, 1}); };
    TestBoard game("../||", BoardPlan{.Goals = "18=1", .Features = scarf});
    Fire(game, {1, 1});
    EXPECT_FALSE(game.Page().GetScarfData({0, 1}));
    EXPECT_EQ(game.Arrived[Scarf], 0);
    Fire(game, {1, 0});
    EXPECT_EQ(game.Arrived[Scarf], 1);
}

TEST(Carpet, SpreadsOnlyFromCarpet) {
    const struct {
        const char* board = nullptr;
        TilePos carpet;
        // A move from a cell to itself sets off the piece there instead of swapping.
        Swap move;
        // Counts newly laid cells only. A match on (1, 0) to (1, 2) with carpet at (1, 0) lays 2;
        // a red piece that comes from carpet at (0, 2) lays 3. A blast lays only from the carpet
        // onwards, so carpet at (0, 2) of five cells gives 2.
        int laid = 0;
    } cases[] = {
        {"__r/rrg", {1, 0}, kThirdRed, 2},      {"__r/rrg", {0, 2}, kThirdRed, 3},
        {"__r_/rrgb", {1, 3}, kThirdRed, 0},    {"-gbyp", {0, 2}, {{0, 0}, {0, 0}}, 2},
        {"-g2yp", {0, 0}, {{0, 0}, {0, 0}}, 3},
    };
    for (const auto& [board, carpet, move, laid] : cases) {
        SCOPED_TRACE(board);
        TestBoard game(board, BoardPlan{.Goals = "11=20", .Tiles = {{carpet, "2:2"}}});
        game.Play(move);
        EXPECT_EQ(game.Arrived[Carpet], laid);
    }
}

TEST(Jam, CreepsOnAfterAMoveThatBreaksNoneAndRaisesItsGoal) {
    TestBoard game("__r_bp/rrg_-y", BoardPlan{.Goals = "19=2", .Tiles = {{{0, 5}, "2:3"}, {{1, 5}, "2:3"}}});
    game.Play(kThirdRed);
    game.Wait(0.5f);
    EXPECT_EQ(Needed(game, Jam), 3);

    Fire(game, {1, 4});
    const auto jammed = std::ranges::count_if(game.Page().Range().ByColumn(),
                                              [&](TilePos cell) { return game.Page().IsTileCoverJam(cell); });
    // The blast takes at least the jam at (1, 5). How many more go is left open, so the goal is
    // compared with what the page still holds.
    EXPECT_LT(jammed, 3);
    EXPECT_EQ(Needed(game, Jam), jammed);
}

TEST(Conveyors, CarryEverythingOneCellAfterAMoveAndTheLastToTheFront) {
    const auto belt = [](TilePageCfg& page) { page.ConveyorCfgs.push_back({{{2, 0}, {2, 3}}, false}); };
    TestBoard game("-___/____/gy.#", BoardPlan{.Features = belt});
    // Settling alone must not drive the belt; only the move that follows does.
    game.Settle();
    EXPECT_EQ(game.Text(), "-___/____/gy.#");
    Fire(game, {0, 0});
    EXPECT_EQ(game.Text(), ".___/____/#gy.");
    // The piece that wraps round must also be drawn at its new cell, not just be listed there.
    const Ref<ElementNode> last = game.Board().Elements().GetElementNodeAt({2, 0});
    EXPECT_EQ(last->Position2D(), game.Board().GetTilePosition({2, 0}));
}

TEST(Conveyors, PiecesThatABeltLinesUpMatch) {
    const auto belt = [](TilePageCfg& page) { page.ConveyorCfgs.push_back({{{2, 2}, {2, 3}}, true}); };
    TestBoard game("-___/____/ggyg", BoardPlan{.Features = belt});
    // The belt of two cells turns "yg" into "gy", which completes three greens in columns 0 to 2.
    Fire(game, {0, 0});
    EXPECT_EQ(game.Text(), ".___/____/...y");
}

}  // namespace
}  // namespace Game
