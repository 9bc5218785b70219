#include "home/rooms/scene/RoomNodeInfo.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using ClearAnimationTest = Engine::WorldTest;

// Clutter without a clip of its own still goes, and hands the room back to the build view.
TEST_F(ClearAnimationTest, ClutterWithoutAClipStillGoesAway) {
    const auto clutter = GameObject::Create("101")->Add<ClearAnimationCtrl>();
    bool isResumed = false;
    clutter->SetCallBack(Bind(clutter.Get(), [&] { isResumed = true; }));
    clutter->PlayClearAnimation();
    StepSeconds(0.5f);
    EXPECT_TRUE(isResumed);
    EXPECT_FALSE(clutter);
}

}  // namespace
}  // namespace Game
