/*
 * Runs a table of cases through BoardHints::TipOf and checks the picture and the angle it picks
 * for a bomb. A case becomes a MatchHint aimed at the middle of a 5 by 5 board, with chosen
 * neighbours as its matched elements. TipOf is called directly, so nothing is played or waited
 * for.
 */
#include "match3/view/board/BoardHints.h"
#include "support/TestBoard.h"

namespace Game {
namespace {

// The tip of a move that makes a bomb: an L, or a T when pieces wait on both sides of the target.
TEST(BoardHints, ABombsTipTurnsByTheSidesOfTheTargetThatHoldPieces) {
    struct Case {
        TileDirection Direction;
        std::vector<TilePos> Beside;
        NodeType Type;
        float Degrees;
    };
    // Positions are row first, then column, so kAbove differs from the target in its first number.
    constexpr TilePos kTarget{2, 2};
    constexpr TilePos kAbove{1, 2};
    constexpr TilePos kBelow{3, 2};
    constexpr TilePos kLeft{2, 1};
    constexpr TilePos kRight{2, 3};
    using enum TileDirection;
    // Up and Down moves are judged by the left and right neighbours, Left and Right moves by those
    // above and below. Two neighbours give a T, fewer give an L. Up, for example, turns the T to
    // 90, the L to 0 with a piece on the right and to 90 with one on the left.
    const Case cases[] = {
        {Down, {kLeft, kRight}, NodeType::MatchTip_T, 270},
        {Up, {kLeft, kRight}, NodeType::MatchTip_T, 90},
        {Down, {kRight}, NodeType::MatchTip_L, 270},
        {Up, {kRight}, NodeType::MatchTip_L, 0},
        {Down, {kLeft}, NodeType::MatchTip_L, 180},
        {Up, {kLeft}, NodeType::MatchTip_L, 90},
        {Down, {}, NodeType::MatchTip_L, 0},
        {Up, {}, NodeType::MatchTip_L, 0},
        {Left, {kAbove, kBelow}, NodeType::MatchTip_T, 180},
        {Right, {kAbove, kBelow}, NodeType::MatchTip_T, 0},
        {Left, {kBelow}, NodeType::MatchTip_L, 180},
        {Right, {kBelow}, NodeType::MatchTip_L, 270},
        {Left, {kAbove}, NodeType::MatchTip_L, 90},
        {Right, {kAbove}, NodeType::MatchTip_L, 0},
        {Left, {}, NodeType::MatchTip_L, 0},
        {Right, {}, NodeType::MatchTip_L, 0},
        // A move of no direction looks above and below.
        {None, {kBelow}, NodeType::MatchTip_L, 270},
    };
    TestBoard game("rrrrr/rrrrr/rrrrr/rrrrr/rrrrr");
    for (const Case& test : cases) {
        // The matching element stays the same in all cases, so the tip can differ only by
        // direction and neighbours.
        MatchHint hint{.Type = HintType::NewEffect,
                       .MatchElement = game.Page().GetElementAt({0, 0}),
                       .ExchangeElement = game.Page().GetElementAt(kTarget),
                       .MatchDirection = test.Direction,
                       .NewEffectType = EffectType::Bomb};
        for (const TilePos cell : test.Beside) {
            hint.ToMatchElements.push_back(game.Page().GetElementAt(cell));
        }
        const BoardHints::Tip tip = BoardHints::TipOf(hint);
        EXPECT_EQ(tip.Type, test.Type) << ToInt(test.Direction) << " with " << test.Beside.size() << " beside";
        EXPECT_EQ(tip.Degrees, test.Degrees) << ToInt(test.Direction) << " with " << test.Beside.size() << " beside";
    }
}

}  // namespace
}  // namespace Game
