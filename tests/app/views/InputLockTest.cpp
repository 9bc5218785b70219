/*
 * Checks that a touch lock times out by running game time alone. The constructor brings the home
 * screen to rest before it starts to collect errors, so each test sees what its own lock causes.
 */
#include "app/views/EventSystemHelper.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

class InputLockTest : public HomeTest, public Trackable {
protected:
    InputLockTest() {
        Start();
        // Until the home screen has settled, and has taken and given back its own locks.
        Play.Wait(5);
        Log::OnMessage() += Bind(this, [this](Log::Level level, std::string_view message) {
            if (level >= Log::Level::Error) {
                Errors.emplace_back(message);
            }
        });
    }

    static bool IsLocked() { return !EventSystemHelper::Instance()->IsEventSystemEnable(); }

    std::vector<std::string> Errors;
};

TEST_F(InputLockTest, APauseOrAChangedClockDoesNotCountAgainstALock) {
    EventSystemHelper::SetTouchEnable(false, 30);
    Play.GetHost().Pause(true);
    Play.GetHost().Clock.Advance(600);
    Play.GetHost().Pause(false);
    // The clock jumps 4200 seconds in all with the pause, and none of them may count; the one
    // second waited below does.
    Play.GetHost().Clock.Advance(3600);
    Play.Wait(1);
    EXPECT_TRUE(IsLocked());
    EXPECT_THAT(Errors, testing::IsEmpty());
    EventSystemHelper::SetTouchEnable(true);
    Play.Step();
    EXPECT_FALSE(IsLocked());
}

TEST_F(InputLockTest, ALockThatOutlastsItsTimeWhileTheGameRunsIsBroken) {
    EventSystemHelper::SetTouchEnable(false, 30);
    Play.Wait(29);
    EXPECT_TRUE(IsLocked());
    // 31 seconds in all, past the 30 allowed. The break is logged as an error exactly once.
    Play.Wait(2);
    EXPECT_FALSE(IsLocked());
    EXPECT_THAT(Errors, testing::ElementsAre("DelayResume TimeOut!!!!"));
}

}  // namespace
}  // namespace Game
