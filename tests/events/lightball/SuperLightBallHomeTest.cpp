/*
 * Drives the running game to the home screen and plays the ball's jump twice, first with no button
 * to fly to and then with one, counting the callbacks. Whoever starts the jump waits for that
 * callback, so it has to come exactly once in both cases.
 */
#include <gtest/gtest.h>

#include "app/scenes/SceneParam.h"
#include "events/lightball/SuperLightBallHome.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/screen/HomeView.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {
namespace {

using Playtest::Driver;

TEST(SuperLightBallHome, OneBallJumpsFromBesideTheButtonIntoItAndCallsBackAsItLands) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    int calls = 0;
    SuperLightBallHome::ShowSuperLightBallIconAni(SelfContained([&] { ++calls; }));
    EXPECT_EQ(calls, 1) << "without the button, whoever waits goes on at once";

    // The button is registered by hand and enabled unconditionally, so the jump does not depend on
    // the event's own state.
    HotButtonController::Registry().Add(0, {.Type = HomeButtonType::SuperLightBall,
                                            .Side = HotButton::Column::Left,
                                            .IsEnable = [] { return true; },
                                            .AddressableKey = [] { return std::string("Common/Button/HotButton"); },
                                            .OnClick = [](const Action<>& closed) { closed(); }});
    HomeView::Instance()->HotButtons().AddHotButton(HomeButtonType::SuperLightBall);
    game.Wait(0.5f);
    const Ref<GameObject> button = SuperLightBallHome::SuperLightBallTF();
    ASSERT_TRUE(button);
    SuperLightBallHome::ShowSuperLightBallIconAni(SelfContained([&] { ++calls; }));
    // A single step creates the ball but leaves it at its start, 2 to the right of the button.
    game.Step();
    const Ref<GameObject> ball = Driver::Find("OneSuperLightBall");
    ASSERT_TRUE(ball);
    EXPECT_EQ(Vec2(ball->Position()), Vec2(button->Position()) + Vec2(2, 0));
    game.Until("the ball to land", [&] { return calls == 2; });
    // The extra second gives a second callback or a leftover ball time to show up.
    game.Wait(1);
    EXPECT_FALSE(Driver::Find("OneSuperLightBall")) << "one ball, which is gone";
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Game
