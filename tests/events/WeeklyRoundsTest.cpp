#include <gtest/gtest.h>

#include <functional>

#include "app/scenes/SceneType.h"
#include "events/dig/DessertHelper.h"
#include "events/dig/MergeDessertData.h"
#include "events/duel/HamburgerModule.h"
#include "framework/time/ZDDateOnline.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr double kWeek = 7 * kDay;

/// A weekly event of the merge board, as its start and end tasks see it at a visit.
struct WeeklyThing {
    const char* Name;
    /// From the fixture's Wednesday noon to a moment in the event's opening window.
    double Opening;
    std::function<void()> Forget;
    std::function<void()> Visit;
    std::function<bool()> IsOpen;
    std::function<int()> Joins;
    /// Whether the round that runs is of the world's present week.
    std::function<bool()> RunsPresentWeek;
};

/// A path of the device's clock after a week's round has opened: moved, then right again, each followed by a start and
/// a visit of the board, with the servers silent from the move on unless they answer throughout.
struct ClockPath {
    const char* Name;
    double Move;
    bool Online;
    /// Whether the phone restarts before the move, so that the game knows only the latest time that it has seen.
    bool Reboot;
    /// The rounds opened by the end of the path: a clock ahead that nothing tells from the world's opens the week it
    /// reads.
    int Joins;
    /// Whether next week's round opens before the servers answer.
    bool NextOpensOffline;
};

/// The records as the present run has read them: a start reads them again.
MergeDessertData& Dig() {
    return MergeDessertData::Current();
}

HamburgerModule& Duel() {
    return HamburgerModule::Current();
}

class WeeklyRounds : public MergeTest {
protected:
    WeeklyRounds() {
        constexpr int kPastEveryOpening = 40;
        Merge().MergeLevel = kPastEveryOpening;
        DataManager::SaveMergeData();
    }

    void Start() {
        Play.Restart();
        Play.UntilScene(SceneType::Room);
    }
};

// The dig and the duel hold their week by the world's clock: no path of the device's clock opens a second round in
// the week that has had one, and a week that a clock ahead of the world ran holds none back once the clock is right.
TEST_F(WeeklyRounds, NoClockPathOpensAWeekTwiceOrHoldsTheNextBack) {
    const std::vector<WeeklyThing> things = {
        {"duel", 46 * kHour,
         [] {
             Duel().IsOpen = false;
             Duel().BeginDate = Duel().EndDate = 0;
             Duel().JoinNum = 0;
             Duel().Ledger = {};
             Duel().Save();
         },
         [] {
             if (Duel().CouldHamburgerClose()) {
                 Duel().CloseHamburger();
             }
             if (Duel().CouldHamburgerOpen()) {
                 Duel().OpenHamburger();
             }
         },
         [] { return Duel().IsOpen; }, [] { return Duel().JoinNum; },
         [] { return Duel().IsOpen && Duel().Window == HamburgerModule::PresentWindow(); }},
        {"dig", 5 * kDay - 2 * kHour,
         [] {
             Dig().IsOpen = false;
             Dig().BeginDate = Dig().EndDate = 0;
             Dig().TriggerNum = 0;
             Dig().Ledger = {};
             Dig().Save();
         },
         [] {
             if (Dig().CouldDessertEnd()) {
                 Dig().DessertEnd();
             }
             if (DessertHelper::IsConfigOpen() && Dig().CouldDessertOpen()) {
                 Dig().DessertOpen();
             }
         },
         [] { return Dig().IsOpen; }, [] { return Dig().TriggerNum; },
         [] { return Dig().IsOpen && Dig().Window == MergeDessertData::PresentWindow(); }},
    };
    const std::vector<ClockPath> paths = {
        {"offline a month ahead and back", 30 * kDay, false, false, 1, true},
        {"offline a month ahead and back after the phone restarts", 30 * kDay, false, true, 2, false},
        {"offline a week back and right", -kWeek, false, false, 1, true},
        {"offline a week back and right after the phone restarts", -kWeek, false, true, 1, true},
        {"online a month ahead and back", 30 * kDay, true, false, 1, true},
    };
    const double wednesday = Play.WorldSeconds();
    int weeks = 0;
    for (const WeeklyThing& thing : things) {
        for (const ClockPath& path : paths) {
            SCOPED_TRACE(fmt::format("{}, {}", thing.Name, path.Name));
            Play.DeviceClockBack();
            Play.HoldServers(false);
            weeks += 2;
            Play.GetHost().Clock.Advance(wednesday + weeks * kWeek + thing.Opening - Play.WorldSeconds());
            Start();
            ASSERT_TRUE(ZDDateOnline::IsUpdated());
            thing.Forget();
            thing.Visit();
            ASSERT_TRUE(thing.IsOpen()) << "this week's round";

            Play.HoldServers(!path.Online);
            if (path.Reboot) {
                Play.Reboot();
            }
            Play.MoveDeviceClock(path.Move);
            Start();
            thing.Visit();
            Play.DeviceClockBack();
            Start();
            thing.Visit();
            EXPECT_EQ(thing.Joins(), path.Joins);

            Play.GetHost().Clock.Advance(kWeek);
            Start();
            thing.Visit();
            EXPECT_EQ(thing.Joins(), path.Joins + (path.NextOpensOffline ? 1 : 0))
                << "next week, before the servers answer";
            if (path.NextOpensOffline) {
                EXPECT_TRUE(thing.RunsPresentWeek()) << "next week, before the servers answer";
            }
            Play.HoldServers(false);
            Start();
            thing.Visit();
            EXPECT_TRUE(thing.RunsPresentWeek()) << "next week, once they have";
        }
    }
}

}  // namespace
}  // namespace Game
