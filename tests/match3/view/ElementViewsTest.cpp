#include <gtest/gtest.h>

#include "support/TestBoard.h"

namespace Game {
namespace {

// The hint nudges a piece along the swap it shows; swaps never run on a slant, so a slanting one only swells it.
TEST(ElementViews, AHintNudgesOnlyAlongARowOrAColumn) {
    const struct {
        TileDirection Direction;
        bool Moves;
    } cases[] = {{TileDirection::Up, true},
                 {TileDirection::Right, true},
                 {TileDirection::UpLeft, false},
                 {TileDirection::DownRight, false},
                 {TileDirection::None, false}};
    for (const auto& [direction, moves] : cases) {
        SCOPED_TRACE(EnumName(direction));
        TestBoard game("rgb/gbr/brg");
        const Ref<ElementNode> piece = game.Board().Elements().GetElementNodeAt({1, 1});
        piece->RunHintAction(direction);
        game.Wait(0.3f);
        EXPECT_EQ(glm::length(Vec2(piece->Container().LocalPosition())) > 0.05f, moves);
        EXPECT_GT(piece->Container().LocalScale().x, 1.01f);
        piece->StopHintAction();
        EXPECT_EQ(Vec2(piece->Container().LocalPosition()), Vec2(0));
        EXPECT_EQ(piece->Container().LocalScale().x, 1.f);
    }
}

}  // namespace
}  // namespace Game
