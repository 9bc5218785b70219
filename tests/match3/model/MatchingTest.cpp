/*
 * Follows a move from the swap to the board at rest: which lines and shapes match, which special
 * piece they make, how pieces fall into the holes, and how boosters act outside the count of
 * moves. Most tests play or settle a board written as text and compare the text afterwards, with
 * digits showing how many hits a box still takes. Two look inside the process instead, asking the
 * match search or the fall check directly before anything has moved. Where a board might never
 * come to rest, fixed waits are used so that the test itself ends.
 */
#include "match3/model/matching/MatchMatrix.h"
#include "match3/view/board/ElementLayer.h"
#include "match3/view/boosters/BoardBoosters.h"
#include "match3/view/boosters/GiftedEffects.h"
#include "support/BoardPlan.h"

namespace Game {
namespace {

TEST(SwapMatching, ShapeDecidesTheSpecialPiece) {
    // The swapped red completes, in turn, a row of four, a row of five, a row and a column of
    // three that share (2, 2), and a 2 x 2 square. The special piece appears on the cell the swap
    // leads to.
    const struct {
        const char* Board = nullptr;
        Swap Move;
        EffectType Made{};
    } cases[] = {
        {"gbRb/RRgR", {{0, 2}, {1, 2}}, EffectType::Col},
        {"gbRbg/RRgRR", {{0, 2}, {1, 2}}, EffectType::Rainbow},
        {"gbRy/bgRb/RRgR", {{2, 3}, {2, 2}}, EffectType::Bomb},
        {"RRb/RgR", {{1, 2}, {1, 1}}, EffectType::Single},
    };
    for (const auto& [board, move, made] : cases) {
        TestBoard game(board);
        game.Play(move);
        EXPECT_EQ(game.EffectAt(move.To), made) << board;
    }
}

TEST(SwapMatching, ASwapWithoutAMatchGoesBackAndIsNoMove) {
    TestBoard game("gbr/rrg");
    game.Play({{0, 0}, {0, 1}});
    EXPECT_EQ(game.Text(), "gbr/rrg");
    EXPECT_EQ(game.MovesMade, 0);
}

TEST(SwapMatching, SizesAndLevelsThatAKindCannotHaveAreIgnored) {
    TestBoard game(
        "gbr/rrg/###",
        BoardPlan{.Elements = {{{1, 0}, "#4=1#1=2"}, {{2, 0}, "2#6=0"}, {{2, 1}, "39#6=3"}, {{2, 2}, "31#6=4"}}});
    // A level above the highest of its kind is cut down to it: 3 becomes 2 here, and 4 becomes 3
    // below.
    EXPECT_EQ(game.Page().GetElementAt({2, 1})->Level, ElementLevel::Lv2);
    EXPECT_EQ(game.Page().GetElementAt({2, 2})->Level, ElementLevel::Lv3);
    game.Play({{0, 2}, {1, 2}});
    EXPECT_EQ(game.MovesMade, 1);
    // The match above breaks the box although its text gave it level 0, and an ordinary piece
    // falls into its place.
    EXPECT_EQ(game.Page().GetElementAt({2, 0})->Type, ElementType::Normal);
}

TEST(SettledMatching, APieceInASwapLinksTheAreaOfItsColourButJoinsNoMatch) {
    // The red piece at rest in the corner reaches the line at the bottom only through the one being swapped. The start
    // breaks up ready-made matches, so the line is completed afterwards.
    TestBoard game("rgb/rby/grr");
    game.Page().GetElementAt({2, 0})->Color = ElementColor::Red;
    const Ref<ElementNode> swapped = game.Board().Elements().GetElementNodeAt({1, 0});
    // Marks the piece as halfway through a swap. At rest it would complete a red column with (0,
    // 0) and (2, 0).
    swapped->Data().Motion = MoveStatus::Exchanging;
    const auto matches =
        MatchMatrix::CheckMatchingResults(game.Board(), game.Board().Elements().GetElementNodeAt({0, 0}));
    ASSERT_EQ(matches.size(), 1U);
    std::vector<TilePos> cells;
    for (const Ref<ElementNode>& node : matches[0].MatchedElements) {
        cells.push_back(node->Cell());
    }
    EXPECT_EQ(cells, (std::vector<TilePos>{{2, 0}, {2, 1}, {2, 2}}));
    // Undoes what the search marked on the pieces, so the board is not left with a match that
    // nobody clears.
    matches[0].RevokeMatching();
    swapped->Data().Motion = MoveStatus::None;
}

TEST(Gravity, APieceSlidesRoundAnObstacleIntoAHoleThatNothingElseFills) {
    TestBoard game("g#|/#.#");
    game.Settle();
    // The box at (0, 1) does not fall and nothing else lies above the hole, so the piece from the
    // upper left slides in diagonally.
    EXPECT_EQ(game.Text(), ".#|/#g#");
}

TEST(Gravity, ABlockPassesOverGapsButLandsOnlyWhereItFits) {
    // A standing case of dog food takes two cells of a column.
    const std::pair<const char*, const char*> cases[] = {
        {"././_/./.", "././_/%/%"},
        {"././_/./#", "%/%/_/./#"},
        {"./././#", "./%/%/#"},
    };
    // Two free cells below the gap let the block through. One is too few, so it stays above;
    // without a gap it simply drops one cell.
    for (const auto& [before, after] : cases) {
        TestBoard game(before, BoardPlan{.Elements = {{{0, 0}, "51"}}});
        game.Settle();
        EXPECT_EQ(game.Text(), after) << before;
    }
}

TEST(Gravity, ACascadeOfOneColourComesToAnEnd) {
    TestBoard game("......./......./......./......./.......", [](LevelCfg& level, TilePageCfg& page) {
        // With red as the sole colour, new pieces keep forming matches, so the cascade ends only
        // if the rules stop it.
        level.ElementColors = {ElementColor::Red};
        TestBoard::Refill(level, page);
    });
    // After 10 s it must still be running and after 120 s in all it must be over, so it is neither
    // cut off early nor endless.
    game.Wait(10);
    EXPECT_FALSE(game.Board().IsSettled());
    game.Wait(110);
    EXPECT_TRUE(game.Board().IsSettled());
}

TEST(Gravity, APortalMovesAPieceOnlyIntoAFreeExit) {
    // The portal leads from (0, 0) over the gap below it into (2, 0).
    const BoardPlan portal{.Tiles = {{{2, 0}, "8:0#0#2#0"}}, .Features = [](TilePageCfg& page) {
                               // Both ends need to know the portal. The text describes it at (2,
                               // 0), and the same record is placed on (0, 0) as the way out.
                               page.TileCfgs[{0, 0}].TilePortalExit = page.TileCfgs[{2, 0}].TilePortalEnter;
                           }};
    TestBoard blocked("r/_/g", portal);
    const Ref<ElementNode> piece = blocked.Board().Elements().GetElementNodeAt({0, 0});
    // Asked before settling, while the piece at (2, 0) still fills the far end.
    EXPECT_FALSE(blocked.Board().Repair().CheckElementMove(piece));
    blocked.Settle();
    EXPECT_EQ(blocked.Text(), "r/_/g");

    TestBoard open("r/_/.", portal);
    open.Settle();
    EXPECT_EQ(open.Text(), "./_/r");
}

TEST(Gravity, ARingOfCellsThatFeedEachOtherComesToRest) {
    // Gravities: 0 down, 1 left, 2 right, 3 up. Each ring has one hole and no way in, so only a rule that stops a
    // piece at a cell its fall has already left keeps the pieces from going round for ever.
    const BoardPlan byGravity{.Tiles = {{{0, 0}, "9:2"}, {{0, 1}, "9:0"}, {{1, 1}, "9:1"}, {{1, 0}, "9:3"}}};
    // (0, 0) leads through the portal over the gap into (2, 0), and the rest climbs back round.
    const BoardPlan throughPortal{
        .Tiles = {{{2, 0}, "9:2|8:0#0#2#0"}, {{2, 1}, "9:3"}, {{1, 1}, "9:3"}, {{0, 1}, "9:1"}},
        .Features = [](TilePageCfg& page) {
            page.TileCfgs[{0, 0}].TilePortalExit = page.TileCfgs[{2, 0}].TilePortalEnter;
        }};
    // In the first ring (0, 0) feeds (0, 1), which feeds (1, 1), then (1, 0), then (0, 0) again;
    // the hole starts at (1, 1).
    const std::pair<const char*, BoardPlan> cases[] = {{"rg/b.", byGravity}, {"r./_g/by", throughPortal}};
    for (const auto& [rows, plan] : cases) {
        TestBoard game(rows, plan);
        game.Settle();
        const std::string text = game.Text();
        // One hole before and one after: no piece was lost or doubled on the way round. Where it
        // ends up is left open.
        EXPECT_EQ(std::ranges::count(text, '.'), 1) << text;
        game.Wait(1);
        EXPECT_EQ(game.Text(), text) << rows;
    }
}

TEST(Boosters, EachClearsItsCellsAndIsNoMove) {
    const std::pair<PropID, const char*> cases[] = {
        {PropID::Hammer, "22|/222"}, {PropID::Darts, "22|/#2#"}, {PropID::Magnet, "2#|/222"}};
    for (const auto& [booster, left] : cases) {
        TestBoard game("22|/232");
        EXPECT_TRUE(game.Board().Family<BoardBoosters>().UseGameBooster({1, 1}, booster, {}));
        game.Settle();
        // The hammer takes one level from its cell, 3 to 2. The darts do so along the whole row
        // and the magnet along the whole column.
        EXPECT_EQ(game.Text(), left);
        EXPECT_EQ(game.MovesMade, 0);
    }
}

TEST(Boosters, ABroughtAlongPieceAppearsOverTheBoardAndThenJoinsTheOthers) {
    TestBoard game("gbr/rbg");
    float delay = 0;
    // Stops the test on failure, since the lines below take the first special piece without
    // checking that there is one.
    ASSERT_TRUE(game.Board().Family<GiftedEffects>().CreatePreBoosterEffect({EffectType::Row}, delay));
    game.Wait(0.3f);
    const Ref<ElementNode> special = game.Board().Elements().GetEffectElementNodes().at(0);
    EXPECT_EQ(special->Node().Parent(), game.Board().Animations().Container(AnimationOrder::BoosterAppar).Get());
    // By 0.8 s the piece must have moved from the animation layer to the container that its own
    // data selects.
    game.Wait(0.5f);
    EXPECT_EQ(special->Node().Parent(),
              game.Board().Elements().Container(ElementRes::GetElementOrder(special->Data())).Get());
}

}  // namespace
}  // namespace Game
