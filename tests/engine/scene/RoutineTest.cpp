/*
 * Checks how coroutines started on a component advance, stop and fail. Walker's routines append a
 * letter to Trail at each stage, so the string shows how far they came and in what order. Frames
 * are stepped by hand, sixty to a second.
 */
#include "support/WorldTest.h"

namespace Engine {
namespace {

struct Walker final : Component {
    std::string Trail;
    RoutineHandle Self;

    Routine Walk() {
        Trail += 'a';
        co_await Rest(1);
        Trail += 'c';
        co_await EndOfFrame();
        Trail += 'd';
    }
    Routine Rest(float seconds) {
        co_await Seconds(seconds);
        Trail += 'b';
    }
    Routine StopSelf() {
        co_await NextFrame();
        // StartRoutine has returned by now, because the wait above suspended the first step, so
        // Self already holds the handle.
        Self.Stop();
        Trail += 'x';
        co_await NextFrame();
        Trail += 'y';
    }
    Routine Stumble() {
        co_await RealSeconds(0.1f);
        throw std::runtime_error("tripped");
    }
    Routine Follow(Routine other) {
        co_await std::move(other);
        Trail += '!';
    }
};

struct Routines : WorldTest {
    Ref<Walker> walker = GameObject::Create("walker")->Add<Walker>();
};

TEST_F(Routines, TheFirstStepIsImmediateAndNestedWaitsAreExact) {
    const RoutineHandle handle = walker->StartRoutine(walker->Walk());
    // One second is 60 frames: after 59 only 'a' is there, and the 60th brings the inner 'b', then
    // 'c' and the end-of-frame 'd' together.
    Step(59);
    EXPECT_EQ(walker->Trail, "a");
    Step();
    EXPECT_EQ(walker->Trail, "abcd");
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(Routines, DeactivatingEndsThemButDisablingDoesNot) {
    const RoutineHandle handle = walker->StartRoutine(walker->Walk());
    walker->Enable(false);
    EXPECT_TRUE(handle);
    walker->Node().SetActive(false);
    // The refused routine does not even begin, or the trail would hold a second 'a'.
    EXPECT_FALSE(walker->StartRoutine(walker->Walk()));
    walker->Node().SetActive(true);
    StepSeconds(2);
    EXPECT_EQ(walker->Trail, "a");
}

TEST_F(Routines, OneThatStopsItselfFinishesItsStep) {
    walker->Self = walker->StartRoutine(walker->StopSelf());
    Step(5);
    EXPECT_EQ(walker->Trail, "x");
}

TEST_F(Routines, AnExceptionEndsTheCallersTooAndIsAFault) {
    Time::SetScale(0);
    walker->StartRoutine(walker->Follow(walker->Stumble()));
    StepSeconds(1);
    EXPECT_EQ(walker->Trail, "");
    EXPECT_EQ(Log::TakeFaults(), std::vector<std::string>{"exception in a routine of Walker on walker: tripped"});
}

}  // namespace
}  // namespace Engine
