/*
 * Opens each rescue room on each listed screen size and checks that no lying person's drawn box
 * overlaps the level button's box. FindLying walks the active objects from the world's roots and
 * collects the tilted skeleton figures. DrawnBox then projects what each one draws through the
 * main camera, so that it can be compared with the button's screen bounds.
 */
#include <gtest/gtest.h>

#include "app/scenes/SceneType.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/RectUtility.h"
#include "framework/widgets/animation/ZDSkeletonAnimation.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {
namespace {

using Engine::Camera;
using Engine::Rect;
using Playtest::Driver;
namespace RectUtility = Engine::RectUtility;

// Compared with the absolute local z rotation, so 90 and -90 both count as lying, while exactly 60
// does not.
constexpr float kLyingDegrees = 60;
constexpr int kRescues = 15;
/// A screen's size, printed as "1080x1920".
struct ScreenSize {
    Vec2i pixels;
};
const ScreenSize kScreens[] = {{{1080, 1920}}, {{1080, 2400}}, {{1536, 2048}}};

void PrintTo(ScreenSize size, std::ostream* out) {
    *out << size.pixels.x << 'x' << size.pixels.y;
}

// One positive side is enough, so a flat line still counts. DrawnBox uses this to tell a box that
// has been started from a fresh one.
bool Draws(const Rect& box) {
    return box.Width() > 0 || box.Height() > 0;
}

/// The screen box of what an object and its children draw; empty when they draw nothing.
Rect DrawnBox(const GameObject& node) {
    Rect box;
    if (!node.IsActive()) {
        return box;
    }
    if (const Ref<Engine::Renderer> drawn = node.Get<Engine::Renderer>(); drawn && !drawn->LocalBounds().IsEmpty()) {
        const Rect local = drawn->LocalBounds();
        // All four corners are projected because a rotated figure can have its screen extremes at
        // any of them.
        for (const Vec2& corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const Vec2 point(Camera::Main()->WorldToScreenPoint(Vec3(node.ToWorld(corner), 0)));
            // The first point gets a sliver of size so that Draws accepts the box. With zero size
            // it would pass for empty, and the next corner would replace it instead of widening
            // it.
            box = Draws(box) ? box.Union({point, point}) : Rect{point, point + Vec2(1e-3f)};
        }
    }
    for (const auto& child : node.ChildList()) {
        if (const Rect inner = DrawnBox(*child); Draws(inner)) {
            box = Draws(box) ? box.Union(inner) : inner;
        }
    }
    return box;
}

/// The people of the scene who lie on the ground.
void FindLying(const GameObject& node, std::vector<Ref<GameObject>>& lying) {
    if (!node.IsActive()) {
        return;
    }
    // Only the object's own rotation is tested, not a tilt inherited from its parent.
    if (node.Get<Zendal3D::ZDSkeletonAnimation>() && std::abs(node.LocalRotation().z) > kLyingDegrees) {
        lying.emplace_back(const_cast<GameObject&>(node));
    }
    for (const auto& child : node.ChildList()) {
        FindLying(*child, lying);
    }
}

class RescueFigures : public testing::TestWithParam<std::tuple<int, ScreenSize>> {};

// Someone who waits to be helped up lies in view: clear of the level button, on every screen.
TEST_P(RescueFigures, NobodyLiesUnderTheLevelButton) {
    const auto [rescue, screen] = GetParam();
    Driver game({.ScreenSize = screen.pixels});
    Playtest::Progress::SkipTo(150);
    Playtest::Progress::EnterRoom(StoryBuildingType::Help, rescue, 0);
    game.UntilScene(SceneType::Room);
    game.Wait(3);
    const Ref<GameObject> button = Driver::Find("LevelBtn");
    ASSERT_TRUE(button);
    const Rect covered = RectUtility::ScreenBounds(*button);
    std::vector<Ref<GameObject>> lying;
    for (const auto& root : Engine::World::Roots()) {
        FindLying(*root, lying);
    }
    for (const Ref<GameObject>& person : lying) {
        const Rect box = DrawnBox(*person);
        EXPECT_FALSE(box.Overlaps(covered))
            << person->Name() << " lies down to " << box.min.y << ", the button's top is " << covered.max.y;
    }
}

// The end of Range is exclusive, hence the + 1: rescues 1 to 15 on three screens give 45 cases.
INSTANTIATE_TEST_SUITE_P(Rescues, RescueFigures,
                         testing::Combine(testing::Range(1, kRescues + 1), testing::ValuesIn(kScreens)));

}  // namespace
}  // namespace Game
