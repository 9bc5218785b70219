#include "match3/model/PuzzleHelper.h"
#include "support/TestBoard.h"

namespace Game {
namespace {

int Count(const TestBoard& game, char letter) {
    return static_cast<int>(std::ranges::count(game.Text(), letter));
}

/// Eleven rows of nine boxes, with two letters side by side from the middle cell on.
std::string AmongBoxes(std::string_view pair) {
    const std::string five = "#########/#########/#########/#########/#########";
    return fmt::format("{0}/####{1}###/{0}", five, pair);
}

TEST(SpecialPieces, EachBreaksItsOwnArea) {
    const struct {
        const char* pieces;
        int broken;
    } cases[] = {{"-#", 8}, {"|#", 10}, {"*#", 24}, {">#", 5}};
    for (const auto& [pieces, broken] : cases) {
        SCOPED_TRACE(pieces);
        TestBoard game(AmongBoxes(pieces));
        game.Tap({5, 4});
        game.Settle();
        EXPECT_EQ(Count(game, '#'), 98 - broken);
        EXPECT_EQ(game.MovesMade, 1);
    }
}

TEST(SpecialPieces, PairsCombineOnTheTargetCell) {
    const struct {
        const char* pair;
        int broken;
    } cases[] = {{"--", 17}, {"|*", 49}, {"**", 79}, {">>", 6}, {"@@", 97}, {"->", 12}, {">|", 14}, {">*", 27}};
    for (const auto& [pair, broken] : cases) {
        SCOPED_TRACE(pair);
        TestBoard game(AmongBoxes(pair));
        game.Play({{5, 5}, {5, 4}});
        EXPECT_EQ(Count(game, '#'), 97 - broken);
        EXPECT_EQ(Count(game, '.'), broken + 2);
    }
}

TEST(SpecialPieces, OneSetsOffTheNext) {
    TestBoard game("###/-#|/###");
    game.Tap({1, 0});
    game.Settle();
    EXPECT_EQ(game.Text(), "##./.../##.");
}

TEST(SpecialPieces, ARainbowTakesItsPartnersColourOrElseTheCommonest) {
    {
        TestBoard game("@gr/rbg/brr");
        game.Play({{0, 0}, {0, 1}});
        EXPECT_EQ(Count(game, 'g'), 0);
    }
    for (const bool isSuper : {false, true}) {
        TestBoard game("@rgrgrb");
        PuzzleHelper::SetSuperLightBall(isSuper);
        game.Tap({0, 0});
        game.Settle();
        EXPECT_EQ(game.Text(), isSuper ? "......b" : "..g.g.b");
    }
}

TEST(SpecialPieces, ARainbowCopiesItsPartnerAndGivesTouchBack) {
    for (const bool isSuper : {false, true}) {
        for (const char partner : {'-', '*', '>'}) {
            SCOPED_TRACE(fmt::format("{} {}", partner, isSuper));
            TestBoard game(fmt::format("@{}_r_r_r_/#########/#########/#########", partner));
            PuzzleHelper::SetSuperLightBall(isSuper);
            int blocks = 0;
            game.Board().OnDisableTouch += Bind(&game.Board(), [&] { ++blocks; });
            game.Board().OnEnableTouch += Bind(&game.Board(), [&] { --blocks; });
            game.Play({{0, 0}, {0, 1}});
            game.Wait(1);
            EXPECT_TRUE(game.Text().starts_with(".._._._._/")) << game.Text();
            EXPECT_EQ(blocks, 0);
        }
    }
}

TEST(Planes, ThreeOfThemShareOutTheTargets) {
    TestBoard game(">>rg#b#y#");
    game.Play({{0, 1}, {0, 0}});
    EXPECT_EQ(game.Text(), "..rg.b.y.");
}

TEST(Planes, OneWithoutATargetStillLetsTheBoardSettle) {
    TestBoard game(">..");
    game.Tap({0, 0});
    game.Settle();
    EXPECT_EQ(game.Text(), "...");
    EXPECT_GT(game.Settlings, 0);
}

}  // namespace
}  // namespace Game
