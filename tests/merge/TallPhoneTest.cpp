/*
 * Checks the town and the board on a screen of 1080 by 2400: the town must keep its usual width in
 * world units, and the board's bar and tips must stay where the thumb and the eye expect them.
 */
#include "engine/render/Camera.h"
#include "merge/config/MergeConstant.h"
#include "playtest/Inspector.h"
#include "playtest/merge/TownPlayer.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

constexpr Vec2i kTallPhone{1080, 2400};

/// A phone of 20:9, which is taller than the design.
class TallPhone : public MergeTest {
protected:
    TallPhone() : MergeTest({.ScreenSize = kTallPhone}) {}
};

TEST_F(TallPhone, SeesTheTownAsWideAsTheClassicPhone) {
    constexpr float kClassicWidth = 10.8f;
    Playtest::TownPlayer town(Play);
    town.Reach(7);
    town.Enter();
    // The zoom divides the width, so the extra height must show more town and not narrow the view.
    EXPECT_NEAR(Camera::Main()->WorldRect().Size().x, kClassicWidth / MergeConstant::TownDefaultSize, 1e-3f);
}

TEST_F(TallPhone, KeepsTheBoardAndItsBarAtTheBottomAndItsTipsOnTheirCells) {
    constexpr float kBarHeight = 124;
    constexpr float kCellHeight = 144;
    Put({{24, 300305}}, ChessItemStatus::Bubble);
    Enter();
    const std::optional<Vec2> home = Playtest::Inspector::TapPoint(*Play.Find("MergeBottomLayer/ReturnHome"));
    ASSERT_TRUE(home);
    // Heights count from the bottom of the screen, so the button must lie within the lowest 124.
    EXPECT_LT(home->y, kBarHeight);

    Player.TapCell(24);
    const std::optional<Vec2> keep = Playtest::Inspector::TapPoint(*Play.Find("MergeTipRootLayer/CoinBtn"));
    ASSERT_TRUE(keep);
    const Vec2 cell = Playtest::MergePlayer::PointOf(24);
    EXPECT_GT(keep->y, cell.y);
    // Above the cell's middle, but by less than three cells, which is 432.
    EXPECT_LT(keep->y, cell.y + 3 * kCellHeight);
}

}  // namespace
}  // namespace Game
