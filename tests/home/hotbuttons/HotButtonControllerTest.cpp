/*
 * Plays the game through a Driver to check the two columns of hot buttons on the home screen: when
 * a column scrolls, how buttons answer taps and events, where a guide's arrow points and in what
 * order buttons stand. Each test skips progress ahead, plays into the room scene and puts entries
 * of its own into HotButtonController::Registry(). Entries registered before the scene opens
 * appear with it, while those registered afterwards are brought in by AddHotButton. FreeButtons
 * reads the same registry, so each test calls it before adding anything.
 */
#include <gtest/gtest.h>

#include "app/data/DataConstant.h"
#include "app/scenes/SceneParam.h"
#include "assets/Device.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/HotButtonCtrl.h"
#include "home/hotbuttons/LRNodeAdaptive.h"
#include "home/screen/HomeView.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {

namespace {

using Playtest::Driver;

// The test sets the answers by hand: nothing counts Left down, so time runs out only when a test
// writes 0 to it, and the tip number stays 2, which is read back below as the label's text.
struct Countdown final : HotButtonCtrl {
    int64_t Left = 7200;

    int64_t GetRemainTime() const override { return Left; }
    int GetRedTipNum() const override { return 2; }
};

/// Buttons that no feature has registered, so that the test's own never meet an event's.
std::vector<HomeButtonType> FreeButtons(int count) {
    std::vector<HomeButtonType> free;
    // The walk has no upper end and stops only once enough types are found. If the first three
    // values are registered and the next two are not, a count of 2 gives the fourth and fifth.
    for (int type = ToInt(HomeButtonType::PatrickGift); static_cast<int>(free.size()) < count; ++type) {
        const auto kind = static_cast<HomeButtonType>(type);
        if (std::ranges::none_of(HotButtonController::Registry(),
                                 [kind](const HotButton& button) { return button.Type == kind; })) {
            free.push_back(kind);
        }
    }
    return free;
}

TEST(HotButtons, AColumnScrollsOnlyWhileItOverflowsAndItsButtonsFollowTheirEvents) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    const int fitting = Device::GetHotButtonCount();
    // One button more than fits, so that the column overflows by exactly one and a single finished
    // event is enough to stop the scrolling. With room for 5, six are registered, numbered 0 to 5.
    const std::vector<HomeButtonType> types = FreeButtons(fitting + 1);
    const auto Nth = [&types](int n) { return types[n]; };
    int clicks = 0;
    for (int n = 0; n <= fitting; ++n) {
        // The number n is the entry's order, picks its type and names its finish event, so
        // "Finish0" belongs to the button of Nth(0). No Side is given, and the buttons are then
        // looked for in the right column.
        HotButtonController::Registry().Add(n, {.Type = Nth(n),
                                                .IsEnable = [] { return true; },
                                                .AddressableKey = [] { return "Common/Button/HotButton"; },
                                                .OnClick = [&](const Action<>&) { ++clicks; },
                                                .FinishEvent = fmt::format("Finish{}", n)});
    }
    game.UntilScene(SceneType::Room);
    // The node exists only once the room scene is up. The Ref does not keep it alive: it turns
    // false when the button is removed, which is checked at the end.
    const Ref<GameObject> first = HomeView::Instance()->HotButtons().GetHotButtonTF(Nth(0));
    const Ref<Countdown> look = first->Add<Countdown>();
    const Ref<ScrollRect> column = Driver::Find("TopRightMaskNode")->Get<ScrollRect>();
    game.Wait(3);
    EXPECT_TRUE(column->IsActiveAndEnabled());
    EXPECT_EQ(first->Child<Text>("GameObject/RedPointNum/Num")->GetText(), "2");
    // All entries count into the same clicks, so it does not matter which button of the column
    // this path finds.
    game.Tap("TopRightMaskNode/HotButton");
    EXPECT_EQ(clicks, 1);

    // Running out of time changes only the look, from ShowTime to ShowFinish. The button itself
    // stays until its finish event is posted.
    look->Left = 0;
    game.Wait(1.1f);
    EXPECT_TRUE(first->Child("ShowFinish")->IsActive() && !first->Child("ShowTime")->IsActive());
    // No frame is played between this post and the checks, so removing the button and judging the
    // column's overflow anew must both happen within the call.
    ZDEventCenter::Instance().PostEvent("Finish0");
    EXPECT_FALSE(first);
    EXPECT_FALSE(column->IsActiveAndEnabled());
}

// The left column starts under the avatar, so on every shape of screen it has room for fewer buttons than the right.
TEST(HotButtons, TheLeftColumnScrollsOnceItOutgrowsTheRoomAboveDecorate) {
    constexpr int kButtons = 8;
    // Height over width runs from 1.78 through 2.0 and 2.17 to 2.22. Each shape gets a game of its
    // own, since the screen size is given when the Driver is made.
    for (const Vec2i& shape : {Vec2i{540, 960}, Vec2i{1080, 2160}, Vec2i{1080, 2340}, Vec2i{1080, 2400}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Driver game({.ScreenSize = shape});
        Playtest::Progress::SkipTo(5);
        const std::vector<HomeButtonType> types = FreeButtons(kButtons);
        for (int n = 0; n < kButtons; ++n) {
            HotButtonController::Registry().Add(n, {.Type = types[n],
                                                    .Side = HotButton::Column::Left,
                                                    .IsEnable = [] { return true; },
                                                    .AddressableKey = [] { return "Common/Button/HotButton"; },
                                                    .OnClick = [](const Action<>& closed) { closed(); }});
        }
        game.UntilScene(SceneType::Room);
        const Ref<GameObject> left = Driver::Find("TopLeftMaskNode");
        const Ref<GameObject> decorate = Driver::Find("BottomNode/BuildBtn");
        const Rect frame = left->Get<RectTransform>()->WorldRect();
        // World y grows upwards, so the limit is the higher of two tops: the button's and its red
        // point's, which may stick out above it. With tops at 3.0 and 3.2 the column must end at
        // 3.2 or higher.
        const float decorateTop = std::max(decorate->Get<RectTransform>()->WorldRect().max.y,
                                           decorate->Child<RectTransform>("RedPoint")->WorldRect().max.y);
        EXPECT_GE(frame.min.y, decorateTop);
        const auto column = left->Get<LRNodeAdaptive>();
        EXPECT_LE(column->FittingCount(), Device::GetHotButtonCount());
        EXPECT_TRUE(left->Get<ScrollRect>()->IsActiveAndEnabled());

        // As many as fit make a plain stack, whose lowest button stays above Decorate too.
        const auto shown = [&column] {
            // Children that are switched off stay in the content's list but take no room in the
            // stack, so only active ones are counted.
            return std::ranges::count_if(column->ContentTF()->ChildList(),
                                         [](const auto& button) { return button->IsActiveSelf(); });
        };
        // Takes buttons away from the last added backwards and counts again each time, so
        // DisableHotButton has to take effect at once. With 8 shown and room for 5, types 7, 6 and
        // 5 go.
        for (int n = kButtons - 1; n >= 0 && shown() > column->FittingCount(); --n) {
            HomeView::Instance()->HotButtons().DisableHotButton(types[n]);
        }
        game.Step();
        // The loop may also end because it has run out of its own buttons. The checks below mean
        // something only for a column that is exactly full, hence an assertion that stops the
        // test.
        ASSERT_EQ(shown(), column->FittingCount());
        EXPECT_FALSE(left->Get<ScrollRect>()->IsActiveAndEnabled());
        // The stack runs downwards in child order, so the first active child from the back is the
        // lowest button.
        const auto lowest = std::ranges::find_if(column->ContentTF()->ChildList() | std::views::reverse,
                                                 [](const auto& button) { return button->IsActiveSelf(); });
        EXPECT_GE((*lowest)->Get<RectTransform>()->WorldRect().min.y, decorateTop);
    }
}

TEST(HotButtons, AGuideFindsAButtonThatHasJustCome) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    HotButtonController& buttons = HomeView::Instance()->HotButtons();
    const std::vector<HomeButtonType> types = FreeButtons(3);
    const auto Nth = [&types](int n) { return types[n]; };
    for (int n = 0; n < 3; ++n) {
        HotButtonController::Registry().Add(n, {.Type = Nth(n),
                                                .IsEnable = [] { return true; },
                                                .AddressableKey = [] { return "Common/Button/HotButton"; },
                                                .OnClick = [](const Action<>& closed) { closed(); }});
        // The scene is already open, so registering alone does not show the button.
        buttons.AddHotButton(Nth(n));
    }
    // Called without a frame in between, so the arrow must find the right height for a button
    // whose column has only just been arranged. The third button is used because its place depends
    // on the two above it.
    HomeView::Instance()->ShowHotButtonGuide(Nth(2));
    // The arrow shows a moment after the guide starts.
    game.Wait(0.15f);
    const Ref<GameObject> arrow = Driver::Find("GuideMainView/GuideArrow");
    // Only the height is compared, as the arrow stands to the side of the button.
    EXPECT_NEAR(arrow->Position().y, buttons.GetHotButtonTF(Nth(2))->Position().y, 0.3f);
}

TEST(HotButtons, AGuideBringsBackTheButtonsThatABuildingsPopupSlidAway) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    HotButtonController& buttons = HomeView::Instance()->HotButtons();
    const HomeButtonType type = FreeButtons(1).front();
    int clicks = 0;
    HotButtonController::Registry().Add(0, {.Type = type,
                                            .IsEnable = [] { return true; },
                                            .AddressableKey = [] { return "Common/Button/HotButton"; },
                                            .OnClick =
                                                [&](const Action<>& closed) {
                                                    ++clicks;
                                                    closed();
                                                }});
    buttons.AddHotButton(type);
    // As a building's popup in the town does.
    ZDEventCenter::Instance().PostEvent(DataConstant::Event_HomeUIMoveOut);
    // Lets the buttons finish sliding out, so that the guide has to bring them back from off their
    // place.
    game.Wait(1);
    HomeView::Instance()->ShowHotButtonGuide(type);
    // The tap must land on the button itself, so a counted click shows that it is back within
    // reach.
    game.Tap(buttons.GetHotButtonTF(type)->Path());
    EXPECT_EQ(clicks, 1);
}

TEST(HotButtons, AGuideStartedUnderAPopupWaitsForTheHomeScreenAndThenPointsBesideItsButton) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    HotButtonController& buttons = HomeView::Instance()->HotButtons();
    const HomeButtonType type = FreeButtons(1).front();
    HotButtonController::Registry().Add(0, {.Type = type,
                                            .IsEnable = [] { return true; },
                                            .AddressableKey = [] { return "Common/Button/HotButton"; },
                                            .OnClick = [](const Action<>& closed) { closed(); }});
    buttons.AddHotButton(type);
    // The player opened the build view while the home's popups were still playing, and the guide comes after.
    game.Tap("BottomNode/BuildBtn");
    game.UntilView("BuildView");
    HomeView::Instance()->ShowHotButtonGuide(type);
    // Far longer than the moment an arrow needs to show, so its absence means that the guide is
    // waiting and not merely late.
    game.Wait(2);
    EXPECT_FALSE(Driver::Find("GuideMainView/GuideArrow")) << "the guide shows under the build view";
    game.Tap("BuildView/Close/CloseBtn");
    game.Until("the build view closes", [] { return !Driver::Find("BuildView"); });
    game.Wait(1);
    const Ref<GameObject> arrow = Driver::Find("GuideMainView/GuideArrow");
    ASSERT_TRUE(arrow) << "no guide once the home screen is on top";
    const Ref<GameObject> button = buttons.GetHotButtonTF(type);
    const RectTransform* home = HomeView::Instance()->Node().GetRectTransform();
    // Both positions are taken into the home node's own space, where the layout's distances of 250
    // and 20 hold whatever the screen's scale.
    const float arrowX = HomeView::Instance()->Node().ToLocal(arrow->Position()).x;
    // The arrow's middle position is 250 to the left of the button plus half of its nod, and a
    // tolerance of 12 covers the whole nod with 2 to spare. For a button at 400 the arrow may
    // stand anywhere from 148 to 172.
    const float buttonX = HomeView::Instance()->Node().ToLocal(button->Position()).x;
    // The arrow nods 20 towards the button.
    EXPECT_NEAR(arrowX, buttonX - 250 + 10, 12) << "the arrow stands where the build view had moved the column";
    EXPECT_LT(arrowX, home->LocalRect().max.x);
    EXPECT_NEAR(arrow->Position().y, button->Position().y, 0.3f);
}

// Other buttons share a guard against double taps; the weekend gift's button stands outside it.
TEST(HotButtons, TheWeekendGiftAnswersATapThatComesRightAfterAnotherButtons) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    HotButtonController& buttons = HomeView::Instance()->HotButtons();
    const std::vector<HomeButtonType> types = FreeButtons(2);
    std::map<HomeButtonType, int> clicks;
    // Ahead of the deal's own entry, which shows only on a weekend.
    int order = -3;
    // The orders come out as -3, -2 and -1, with the weekend gift last of the three.
    for (const HomeButtonType type : {types[0], types[1], HomeButtonType::WeekendGift}) {
        HotButtonController::Registry().Add(order++, {.Type = type,
                                                      .IsEnable = [] { return true; },
                                                      .AddressableKey = [] { return "Common/Button/HotButton"; },
                                                      .OnClick =
                                                          [&clicks, type](const Action<>& closed) {
                                                              ++clicks[type];
                                                              closed();
                                                          }});
        buttons.AddHotButton(type);
        // All three are made from the same asset, so each gets a name of its own for its path to
        // lead to that button alone.
        buttons.GetHotButtonTF(type)->SetName(fmt::format("Button{}", ToInt(type)));
    }
    game.Step();
    // No wait stands between the taps: the second falls within the guard's time after the first
    // and is dropped, while the third comes just as soon and must still count.
    for (const HomeButtonType type : {types[0], types[1], HomeButtonType::WeekendGift}) {
        game.Tap(buttons.GetHotButtonTF(type)->Path());
    }
    EXPECT_EQ(clicks[types[0]], 1);
    EXPECT_EQ(clicks[types[1]], 0) << "within the guard's time";
    EXPECT_EQ(clicks[HomeButtonType::WeekendGift], 1);
}

TEST(HotButtons, ListedButtonsStandInTheOrderOfThePlayersList) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    HotButtonController& buttons = HomeView::Instance()->HotButtons();
    const std::vector<HomeButtonType> types = FreeButtons(4);
    // The player's list, as an event record would keep it: the last registered first.
    auto listed = std::make_shared<std::vector<HomeButtonType>>(std::vector{types[2], types[0], types[1]});
    for (int n = 0; n < 4; ++n) {
        HotButton button{.Type = types[n],
                         .Side = HotButton::Column::Left,
                         .IsEnable = [] { return true; },
                         .AddressableKey = [] { return "Common/Button/HotButton"; },
                         .OnClick = [](const Action<>& closed) { closed(); }};
        if (n < 3) {
            button.ListPlace = [listed, type = types[n]] {
                // The place is the type's index in the list as it is now. A type that is not
                // listed would get the list's size, one past the last place.
                return static_cast<int>(std::ranges::find(*listed, type) - listed->begin());
            };
        }
        // Orders -10 to -7 follow the types' numbers, so the registered order 0, 1, 2 differs from
        // the list's 2, 0, 1 and the two cannot be confused.
        HotButtonController::Registry().Add(-10 + n, std::move(button));
    }
    const auto places = [&] {
        std::vector<int> at;
        for (const HomeButtonType type : types) {
            const Ref<GameObject> node = buttons.GetHotButtonTF(type);
            at.push_back(node ? node->SiblingIndex() : -1);
        }
        return at;
    };
    // types[2] arrives after the other two listed buttons but must stand before them, so adding a
    // button has to rearrange those already there.
    for (const HomeButtonType type : types) {
        buttons.AddHotButton(type);
    }
    const std::vector<int> first = places();
    EXPECT_TRUE(first[2] < first[0] && first[0] < first[1]) << "in the list's order";
    EXPECT_GT(first[3], first[1]) << "an unlisted neighbour keeps its place after them";

    // The list changes, and the next arrangement follows it.
    *listed = {types[1], types[2], types[0]};
    // Taking the unlisted button away is what sets off the new arrangement; writing to the list
    // tells the controller nothing.
    buttons.DisableHotButton(types[3]);
    const std::vector<int> second = places();
    EXPECT_TRUE(second[1] < second[2] && second[2] < second[0]);
}

}  // namespace

}  // namespace Game
