/*
 * Runs the town and the merge board on screens taller and wider than the design. Each fixture
 * hands its screen size to the base class, so the game starts in that shape. The checks compare
 * camera, tap points and finger travel with the sizes expected.
 */
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "merge/config/MergeConstant.h"
#include "playtest/Inspector.h"
#include "playtest/merge/TownPlayer.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Playtest::Driver;
using Playtest::TownPlayer;

constexpr Vec2i kTallPhone{1080, 2400};

/// A phone of 20:9, which is taller than the design.
class TallPhone : public MergeTest {
protected:
    TallPhone() : MergeTest({.ScreenSize = kTallPhone}) {}
};

TEST_F(TallPhone, SeesTheTownAsWideAsTheClassicPhone) {
    constexpr float kClassicWidth = 10.8f;
    TownPlayer town(Play);
    TownPlayer::Reach(7);
    town.Enter();
    // Only the width is compared: the extra height of a tall phone may show more town but must not
    // narrow the view.
    EXPECT_NEAR(Camera::Main()->WorldRect().Size().x, kClassicWidth / MergeConstant::TownDefaultSize, 1e-3f);
}

TEST_F(TallPhone, KeepsTheBoardAndItsBarAtTheBottomAndItsTipsOnTheirCells) {
    constexpr float kBarHeight = 124;
    constexpr float kCellHeight = 144;
    Put({{24, 300305}}, ChessItemStatus::Bubble);
    Enter();
    const std::optional<Vec2> home = Playtest::Inspector::TapPoint(*Driver::Find("MergeBottomLayer/ReturnHome"));
    ASSERT_TRUE(home);
    EXPECT_LT(home->y, kBarHeight);

    Player.TapCell(24);
    const std::optional<Vec2> keep = Playtest::Inspector::TapPoint(*Driver::Find("MergeTipRootLayer/CoinBtn"));
    ASSERT_TRUE(keep);
    const Vec2 cell = Playtest::MergePlayer::PointOf(24);
    // Screen y grows upwards, so the button must sit above the middle of its cell, and by less
    // than three cells, which is 432.
    EXPECT_GT(keep->y, cell.y);
    EXPECT_LT(keep->y, cell.y + 3 * kCellHeight);
}

/// A phone of 2:3, which is wider than the design.
class ShortPhone : public MergeTest {
protected:
    ShortPhone() : MergeTest({.ScreenSize = {1080, 1620}}) {}
};

TEST_F(ShortPhone, KeepsTheTownUnderTheFinger) {
    constexpr Vec2 kFrom{700, 800};
    constexpr float kTravel = 300;
    TownPlayer town(Play);
    TownPlayer::Reach(7);
    town.Enter();
    const float start = Camera::Main()->Node().Position().x;
    Input::PostTouch(0, TouchPhase::Began, kFrom);
    Play.Step(2);
    Input::PostTouch(0, TouchPhase::Moved, kFrom - Vec2(kTravel, 0));
    Play.Wait(1);
    const Rect view = Camera::Main()->WorldRect();
    // The finger goes 300 to the left, so the camera must go right by the same share of its view,
    // 300 / 1080 or about 0.28 of the width. It is read before the finger lifts, so nothing that
    // follows the release can alter it.
    EXPECT_NEAR(Camera::Main()->Node().Position().x - start, kTravel * view.Size().x / Screen::Size().x, 0.05f);
    Input::PostTouch(0, TouchPhase::Ended, kFrom - Vec2(kTravel, 0));
    Play.Step(2);
}

}  // namespace
}  // namespace Game
