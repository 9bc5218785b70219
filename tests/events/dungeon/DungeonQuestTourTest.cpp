// The quest's first visit played by taps: the search goes on from a tap on its panel, and each bubble of the tour,
// and of every step tapped after it, stands at its own step and covers no other.
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/ui/RectUtility.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"

namespace Game {
namespace {

using Engine::RectUtility::ScreenBounds;
using Playtest::Driver;

constexpr int kTips = 9;

std::string TipPath(int tip) {
    return fmt::format("DungeonQuestView/Container/TipRoot/Tip{}", tip);
}

/// The one bubble open, lifted above the view, and the tail that points at its step.
struct OpenBubble {
    Ref<GameObject> Root;
    Rect Bubble;
    Rect Tail;
};

OpenBubble Open() {
    const Ref<GameObject> bubble = Driver::Find("TipRoot/TipRoot1");
    EXPECT_TRUE(bubble) << "no bubble is open";
    if (!bubble) {
        return {};
    }
    const std::vector<Ref<GameObject>> made = bubble->Children();
    EXPECT_EQ(made.size(), 1U);
    const GameObject& shown = made.empty() ? *bubble : *made.front();
    // The tip draws the tail, or else the bubble does.
    Ref<GameObject> tail = bubble->Parent()->Find("Tail");
    tail = tail ? tail : shown.Find("Tail");
    EXPECT_TRUE(tail);
    return {Ref<GameObject>(bubble->Parent()), ScreenBounds(shown), tail ? ScreenBounds(*tail) : Rect{}};
}

/// The bubble of `tip` points at it, and lies on the screen clear of every other step.
void ExpectPlacedAt(int tip, const std::string& when) {
    const OpenBubble open = Open();
    if (!open.Root) {
        return;
    }
    const Rect own = ScreenBounds(*Driver::Find(TipPath(tip)));
    EXPECT_LT(glm::distance(open.Root->Position(), Driver::Find(TipPath(tip))->Position()), 1.0f)
        << when << ": the bubble stands at another step";
    EXPECT_TRUE(open.Tail.Overlaps(Rect::Around(own.Center(), own.Size() * 1.5f))) << when << ": the tail points away";
    // A bubble laid against the screen's edge may pass it by a rounding of its float position, which shows nothing.
    constexpr float kRounding = 0.01f;
    const Rect screen = Rect::FromSize(Vec2(-kRounding), Screen::Size() + Vec2(2 * kRounding));
    EXPECT_EQ(open.Bubble.Intersection(screen), open.Bubble) << when << ": the bubble runs off the screen";
    for (int other = 0; other < kTips; ++other) {
        const Rect step = ScreenBounds(*Driver::Find(TipPath(other) + "/Icon"));
        EXPECT_FALSE(open.Bubble.Overlaps(step)) << when << ": the bubble covers step " << other;
    }
}

TEST(DungeonQuestTour, TheSearchGoesOnFromItsPanelAndEachBubbleStandsAtItsStepClearOfTheOthers) {
    for (const Vec2i& size : {Vec2i{720, 1280}, Vec2i{900, 1200}}) {
        Driver play(Playtest::Options{.ScreenSize = size});
        Playtest::Progress::SkipTo(60);
        play.Restart();
        play.UntilScene(SceneType::Room);
        Playtest::RegisterEventPlugins();
        for (const Playtest::EventPlugin& plugin : Playtest::EventPlugins::All()) {
            if (plugin.Name != "dungeon" && plugin.Settle) {
                plugin.Settle();
            }
        }
        play.Kill();
        play.Restart();
        play.UntilScene(SceneType::Room);
        play.UntilView("DungeonQuestStartView");
        play.Wait(1);
        play.Tap("DungeonQuestStartView/Container/PlayBtn");
        play.UntilView("DungeonQuestMatchingView");
        play.Wait(4);
        // The prompt is drawn on the panel: a tap on either goes on.
        play.Tap("DungeonQuestMatchingView/Container/Bg");
        play.UntilView("DungeonQuestView");
        // The first step opens while the view still grows in.
        play.Wait(2);
        ExpectPlacedAt(0, "the tour's first step");
        play.Tap("GuideMainView");
        play.Wait(1);
        ExpectPlacedAt(3, "the tour's second step");
        play.Tap("GuideMainView");
        play.Wait(1);
        ExpectPlacedAt(kTips - 1, "the tour's last step");
        play.Tap("GuideMainView");
        play.Wait(1);
        for (int tip = 0; tip < kTips; ++tip) {
            play.Tap(TipPath(tip));
            play.Wait(0.6f);
            ExpectPlacedAt(tip, fmt::format("step {} tapped at {}x{}", tip, size.x, size.y));
            play.Tap(Vec2(size) * 0.5f);
            play.Wait(0.6f);
        }
    }
}

}  // namespace
}  // namespace Game
