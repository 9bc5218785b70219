#include "playtest/soak/ClockSweep.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "playtest/soak/ClockSweepChecks.h"
#include "playtest/soak/ClockSweepWalks.h"
#include "playtest/soak/ClockWalk.h"
#include "playtest/soak/Year.h"

namespace Playtest {
namespace {

TEST(ClockSweep, ReadsEachLookOfAButtonsCountdown) {
    const std::pair<const char*, std::optional<int64_t>> cases[] = {
        {"47:59:10", 47 * 3600 + 59 * 60 + 10},
        {"05:00", 5 * 60},
        {"2d 13h", 2 * 86400 + 13 * 3600},
        {"5d", 5 * 86400},
        {"-0:00:05", -5},
        {"Finished", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(ParseCountdown(text), seconds) << text;
    }
}

// A race that a clock a week ahead opened, while the servers told the time, and the start after the clock went back:
// more than ten seconds behind its opening the race has expired, as its rules ask, so the present window's race that
// opens in its place has reset nothing; within the ten seconds, past the opening, or on the moved rules' absence, the
// race that replaces it has reset it.
TEST(ClockSweep, ARaceExpiredBehindItsOpeningIsNoResetByTheRaceAfterIt) {
    using namespace ClockSweepCases;
    using Round = EventPlugin::Day::Round;
    const auto& things = AllThings();
    const auto race = std::ranges::find(things, std::string("race"), &Thing::Name);
    ASSERT_NE(race, things.end());
    constexpr int64_t kDay = 86400;
    constexpr int64_t kWorld = 1'798'797'600;
    constexpr int64_t kOpened = kWorld + 7 * kDay;
    struct Case {
        const char* what;
        int64_t device;
        bool movedRules;
        bool reset;
    };
    const Case cases[] = {
        {"back a week, behind its opening", kWorld, true, false},
        {"back 11 s before its opening", kOpened - 11, true, false},
        {"back 5 s before its opening, within its slack", kOpened - 5, true, true},
        {"an hour past its opening", kOpened + 3600, true, true},
        {"back a week, on the servers' clock", kWorld, false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Reading ahead;
        ahead.Device = double(kOpened);
        ahead.World = double(kWorld);
        ahead.Rounds["race"] = Round{.Id = "race 2", .Begins = kOpened, .Ends = kOpened + 3 * kDay};
        Reading next = ahead;
        next.Device = double(each.device);
        next.World = double(kWorld + 60);
        next.Rounds["race"] = Round{.Id = "race 3", .Begins = each.device, .Ends = kWorld + 2 * kDay};
        Watch watch;
        std::vector<std::string> faults;
        CheckStart(*race, ahead, ahead, true, each.movedRules, watch, faults);
        ASSERT_TRUE(faults.empty());
        CheckStart(*race, ahead, next, true, each.movedRules, watch, faults);
        const bool reset = std::ranges::any_of(
            faults, [](const std::string& fault) { return fault.find("race 2 was reset") != std::string::npos; });
        EXPECT_EQ(reset, each.reset) << (faults.empty() ? "" : faults.front());
    }
}

// A clock run ahead lets the race's rivals play on sooner: a rival further on may pass other lanes, the player's too,
// whose places move back by one for each rival that passed them while their levels hold. A place moved otherwise, or
// a lane's levels changed but a rival's grown, fails.
TEST(ClockSweep, ALanePassedByARivalFurtherOnIsAsTheRaceRulesAsk) {
    using namespace ClockSweepCases;
    const auto& things = AllThings();
    const auto race = std::ranges::find(things, std::string("race"), &Thing::Name);
    ASSERT_NE(race, things.end());
    Reading against;
    against.Facts = {{"race lane 1", "2 levels, place 1, the player's"},
                     {"race lane 2", "0 levels, place 5"},
                     {"race lane 3", "1 levels, place 2"},
                     {"race lane 4", "1 levels, place 3"},
                     {"race lane 5", "1 levels, place 4"},
                     {"race round", "1"}};
    struct Case {
        const char* what;
        std::map<std::string, std::string> changes;
        std::set<std::string> faulty;
    };
    const Case cases[] = {
        {"a rival passes one lane", {{"race lane 4", "2 levels, place 2"}, {"race lane 3", "1 levels, place 3"}}, {}},
        {"a rival passes two lanes, the player's among them",
         {{"race lane 4", "3 levels, place 1"},
          {"race lane 1", "2 levels, place 2, the player's"},
          {"race lane 3", "1 levels, place 3"}},
         {}},
        {"two lanes change places without a level",
         {{"race lane 3", "1 levels, place 3"}, {"race lane 4", "1 levels, place 2"}},
         {"race lane 3", "race lane 4"}},
        {"a lane moved back by two, passed by one",
         {{"race lane 4", "2 levels, place 2"}, {"race lane 3", "1 levels, place 4"}},
         {"race lane 3"}},
        {"the player's lane moved back, passed by none",
         {{"race lane 1", "2 levels, place 2, the player's"}},
         {"race lane 1"}},
        {"the player's lane with a level more, passing nobody",
         {{"race lane 1", "3 levels, place 1, the player's"}},
         {"race lane 1"}},
        {"the race expired, its round and lanes emptied",
         {{"race round", "0"},
          {"race lane 1", "0 levels, place 1, the player's"},
          {"race lane 3", "0 levels, place 2"},
          {"race lane 4", "0 levels, place 3"},
          {"race lane 5", "0 levels, place 4"}},
         {}},
        {"a rival's lane emptied in a race that runs on", {{"race lane 3", "0 levels, place 2"}}, {"race lane 3"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Reading now = against;
        for (const auto& [fact, value] : each.changes) {
            now.Facts[fact] = value;
        }
        std::vector<std::string> faults;
        std::vector<std::string> notes;
        HoldAgainst(*race, against, now, true, "against", faults, notes);
        std::set<std::string> faulty;
        for (const std::string& fault : faults) {
            for (const auto& [fact, value] : now.Facts) {
                if (fault.find(fact + ":") != std::string::npos) {
                    faulty.insert(fact);
                }
            }
        }
        EXPECT_EQ(faulty, each.faulty) << (faults.empty() ? "" : faults.front());
        EXPECT_EQ(faults.size() + notes.size(), each.changes.size());
    }
}

// A race's rivals earn levels for the time passed only by the servers' time that the running game has heard: after a
// start with the servers held a rival may stand short, as long as the player's lane holds its levels and every lane
// stands where the race places it by its levels. With the servers answering at every start, nothing is let short.
TEST(ClockSweep, ARivalShortOfTheTimePassedOnlyAfterAStartWithTheServersHeld) {
    using namespace ClockSweepCases;
    const auto& things = AllThings();
    const auto race = std::ranges::find(things, std::string("race"), &Thing::Name);
    ASSERT_NE(race, things.end());
    Reading against;
    against.Facts = {{"race lane 1", "4 levels, place 2, the player's"},
                     {"race lane 2", "1 levels, place 5"},
                     {"race lane 3", "5 levels, place 1"},
                     {"race lane 4", "2 levels, place 3"},
                     {"race lane 5", "2 levels, place 4"},
                     {"race round", "1"}};
    constexpr const char* kHeld = "race: hold, play 1, start, pass 3h, play 1";
    struct Case {
        const char* what;
        const char* row;
        std::map<std::string, std::string> changes;
        bool allowed;
    };
    const Case cases[] = {
        {"rivals short, each in its place",
         kHeld,
         {{"race lane 2", "0 levels, place 5"}, {"race lane 3", "4 levels, place 1"}},
         true},
        {"a rival short falls behind the player, who moves on by one",
         kHeld,
         {{"race lane 3", "3 levels, place 2"}, {"race lane 1", "4 levels, place 1, the player's"}},
         true},
        {"a rival short falls behind another, which moves on by one",
         kHeld,
         {{"race lane 4", "1 levels, place 4"}, {"race lane 5", "2 levels, place 3"}},
         true},
        {"the same, the servers answering at every start",
         "race: play 1, start, pass 3h, play 1",
         {{"race lane 2", "0 levels, place 5"}},
         false},
        {"held only after the last start",
         "race: play 1, start, pass 3h, hold, play 1",
         {{"race lane 2", "0 levels, place 5"}},
         false},
        {"the player's lane short",
         kHeld,
         {{"race lane 1", "3 levels, place 2, the player's"}, {"race lane 2", "0 levels, place 5"}},
         false},
        {"a rival short and another further on",
         kHeld,
         {{"race lane 2", "0 levels, place 5"}, {"race lane 4", "3 levels, place 3"}},
         false},
        {"two lanes that held their levels change places",
         kHeld,
         {{"race lane 2", "0 levels, place 5"},
          {"race lane 4", "2 levels, place 4"},
          {"race lane 5", "2 levels, place 3"}},
         false},
        {"a short rival placed ahead of a lane with more levels",
         kHeld,
         {{"race lane 3", "3 levels, place 1"}, {"race lane 1", "4 levels, place 2, the player's"}},
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Reading now = against;
        for (const auto& [fact, value] : each.changes) {
            now.Facts[fact] = value;
        }
        std::vector<std::string> notes;
        ClockWalks::AllowRivalsWithoutTheServersTime(*race, ClockWalk::FromRow(each.row), against, now, notes);
        EXPECT_EQ(now.Facts == against.Facts, each.allowed);
        EXPECT_EQ(notes.size(), each.allowed ? each.changes.size() : 0);
    }
}

// A race opened by a clock far ahead in a window that the world has not reached is left to that window, and the present
// window opens its own once the clock is back: one race more for each such window, never two in one, and only where
// the race running at the end is the same play's.
TEST(ClockSweep, ARaceOpenedInAWindowAheadCountsOnceForThatWindow) {
    using namespace ClockSweepCases;
    const auto& things = AllThings();
    const auto race = std::ranges::find(things, std::string("race"), &Thing::Name);
    ASSERT_NE(race, things.end());
    constexpr int64_t kPresentEnd = 1799020799;
    constexpr int64_t kAheadEnd = 1800575999;
    Reading against;
    against.Facts = {{"race joined", "2"}};
    against.Rounds["race"] = EventPlugin::Day::Round{.Id = "1", .Ends = kPresentEnd};
    struct Case {
        const char* what;
        std::set<int64_t> windowsAhead;
        const char* joined;
        int64_t endsAtTheEnd;
        bool allowed;
    };
    const Case cases[] = {
        {"one window ahead, one race more", {kAheadEnd}, "3", kPresentEnd, true},
        {"two windows ahead, two races more", {kAheadEnd, kAheadEnd + 7 * 86400}, "4", kPresentEnd, true},
        {"a second race in the one window ahead", {kAheadEnd}, "4", kPresentEnd, false},
        {"no window ahead", {}, "3", kPresentEnd, false},
        {"the race of the window ahead runs at the end", {kAheadEnd}, "3", kAheadEnd, false},
        {"one race fewer", {kAheadEnd}, "1", kPresentEnd, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ClockWalks::Walked moved;
        moved.WindowsAhead = each.windowsAhead;
        Reading now = against;
        now.Facts["race joined"] = each.joined;
        now.Rounds["race"]->Ends = each.endsAtTheEnd;
        std::vector<std::string> notes;
        ClockWalks::AllowOpenedAhead(*race, moved, against, now, notes);
        EXPECT_EQ(now.Facts["race joined"] == "2", each.allowed);
        EXPECT_EQ(notes.size(), each.allowed ? 1U : 0U);
    }
}

// Offline after a reboot with the clock a day behind, no later than the latest time seen, the game stands on the day
// before the world's: a world's day that it so passes over, and that no later start reaches, is never begun. The
// windows are held by their dates: one of the same play's may be missing only where its day was passed over, the count
// then lower by it exactly, so that a day begun twice never stands for one passed over.
TEST(ClockSweep, AWindowOfADayPassedOverOfflineBehindMayBeMissingAndTheCountLowerByItExactly) {
    using namespace ClockSweepCases;
    const auto& things = AllThings();
    const auto dungeon = std::ranges::find(things, std::string("dungeon"), &Thing::Name);
    ASSERT_NE(dungeon, things.end());
    // The walks begin on 2026-12-29; a day by its first second, UTC.
    const auto day = [](int64_t after) { return 1798502400 + after * 86400; };
    struct Case {
        const char* row;
        std::set<int64_t> passedOver;
    };
    const Case cases[] = {
        {"dungeon: back 1d, hold, pass 1d, reboot, pass 1d", {day(1)}},
        {"dungeon: back 2d, hold, pass 1d, reboot, pass 1d, reboot, pass 1d", {day(1), day(2)}},
        // An answer that no start heard tells the game nothing.
        {"dungeon: back 1d, hold, pass 1d, answer, hold, reboot, pass 1d", {day(1)}},
        // The walk's last start, the clock right, reaches the day passed over.
        {"dungeon: back 1d, hold, pass 1d, reboot", {}},
        // A later start, the device's clock past the latest seen, begins the day it shows.
        {"dungeon: back 1d, hold, pass 1d, reboot, pass 1d, start", {}},
        {"dungeon: back 1d, pass 1d, reboot, pass 1d", {}},
        {"dungeon: back 1d, hold, pass 1d, start, pass 1d", {}},
        // Offline after a reboot with the clock ahead (then put right or not), the game stands on the day that clock
        // showed: the world's day between, found by a start, is one it cannot tell has come.
        {"dungeon: ahead 1d, hold, pass 1d, reboot, pass 1d", {day(1)}},
        {"dungeon: hold, ahead 2d, reboot, right, pass 1d, start, pass 1d", {day(1)}},
        {"dungeon: hold, ahead 3d, reboot, right, pass 1d, start, pass 1d, start, pass 1d", {day(1), day(2)}},
        // A start that hears the servers, or the walk's last, stands on the world's day.
        {"dungeon: hold, ahead 2d, reboot, right, pass 1d, start returning, pass 1d", {}},
        {"dungeon: hold, ahead 2d, reboot, right, pass 1d, start", {}},
        {"dungeon: ahead 2d, reboot, right, pass 1d, start, pass 1d", {}},
    };
    const auto dates = [&](std::initializer_list<int64_t> after) {
        std::vector<std::string> each;
        for (const int64_t days : after) {
            each.push_back(std::to_string(day(days)));
        }
        return Strings::Join(each, ",");
    };
    struct Ends {
        const char* name;
        std::string windows;
        std::string run;
        std::set<int64_t> missing;
        bool countRight;
    };
    const Ends ends[] = {
        {"the window of a day missing", "4", dates({0, 2, 3}), {day(1)}, true},
        {"the same count, a day begun twice in its place", "5", dates({0, 2, 3}), {day(1)}, false},
        {"the window of another day missing", "4", dates({0, 1, 3}), {day(2)}, true},
        {"two windows missing", "3", dates({0, 3}), {day(1), day(2)}, true},
        {"two windows missing, the count lower by one", "4", dates({0, 3}), {day(1), day(2)}, false},
        {"the count lower with every window run", "4", dates({0, 1, 2, 3}), {}, false},
    };
    const std::map<int64_t, std::string> told = {{day(1), "2026-12-30"}, {day(2), "2026-12-31"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.row);
        const ClockWalk walk = ClockWalk::FromRow(each.row);
        const ClockWalks::DaysOffline days = ClockWalks::DaysOfflineOf(walk);
        EXPECT_EQ(days.PassedOverDays, each.passedOver);
        EXPECT_EQ(days.PassedOver, static_cast<int>(each.passedOver.size()));
        Reading against;
        against.Facts = {{"dungeon windows", "5"}, {"dungeon days run", dates({0, 1, 2, 3})}};
        for (const Ends& end : ends) {
            SCOPED_TRACE(end.name);
            Reading now = against;
            now.Facts["dungeon windows"] = end.windows;
            now.Facts["dungeon days run"] = end.run;
            std::vector<std::string> notes;
            ClockWalks::AllowDaysOffline(*dungeon, walk, against, now, notes);
            const bool held = now.Facts == against.Facts;
            EXPECT_EQ(held, end.countRight && std::ranges::includes(each.passedOver, end.missing));
            for (const int64_t missing : end.missing) {
                EXPECT_EQ(held, std::ranges::any_of(notes,
                                                    [&](const std::string& note) {
                                                        return note.find(told.at(missing)) != std::string::npos;
                                                    }))
                    << "told by its date";
            }
        }
    }
}

// The window of a day that a clock ahead showed offline may be begun, and the present window begun again once the
// servers answer only where that day's window was begun by the close of the round won on the walk's first day (or
// one that a play may have won): never for a day ahead whose window no such close began.
TEST(ClockSweep, ThePresentWindowBegunAgainOnlyWhereAnAnswerEndedADayAhead) {
    using namespace ClockSweepCases;
    const auto& things = AllThings();
    const auto dungeon = std::ranges::find(things, std::string("dungeon"), &Thing::Name);
    ASSERT_NE(dungeon, things.end());
    const auto day = [](int64_t after) { return 1798502400 + after * 86400; };
    struct Case {
        const char* row;
        int64_t shown;
        int again;
    };
    const Case cases[] = {
        {"dungeon: hold, reboot, ahead 1d, start returning", day(1), 1},
        {"dungeon: hold, reboot, ahead 1d, start", day(1), 1},
        {"dungeon: hold, ahead 1d, reboot", day(1), 1},
        {"dungeon: hold, ahead 1d, reboot, start returning", day(1), 1},
        // The won round closed online on a day between: the window of the day ahead was begun by its own expiry.
        {"dungeon: hold, back 1d, pass 1d, start, ahead 3d, reboot", day(3), 0},
        {"dungeon: hold, back 1d, pass 1d, start, ahead 3d, reboot, start returning", day(3), 0},
        {"dungeon: pass 1d, start, hold, ahead 1d, reboot", day(2), 0},
        // A play there may win a round, which the day ahead closes.
        {"dungeon: hold, back 1d, pass 1d, start, play 1, ahead 3d, reboot", day(3), 1},
        // A start in a boot that has heard the servers shows no day of its own.
        {"dungeon: hold, ahead 1d, start returning", day(1), -1},
        // A play reads the clock as a start does: set ahead while the game runs in a boot whose servers have not
        // answered since the reboot, the return home from its level begins that day's window.
        {"dungeon: hold, reboot, ahead 1d, play 2", day(1), 1},
        {"dungeon: hold, reboot, ahead 1d, play 2, play 2", day(1), 1},
        // In a boot that has heard the servers, a play shows no day of its own either.
        {"dungeon: hold, ahead 1d, play 2", day(1), -1},
        {"dungeon: reboot, ahead 1d, play 2", day(1), -1},
        {"dungeon: hold, reboot, ahead 1d, answer, start, play 2", day(1), -1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.row);
        const ClockWalk walk = ClockWalk::FromRow(each.row);
        Reading against;
        against.Facts = {{"dungeon windows", "2"}, {"dungeon days run", std::to_string(day(0))}};
        for (int more = 0; more <= 2; ++more) {
            SCOPED_TRACE(more);
            Reading now = against;
            now.Facts["dungeon windows"] = std::to_string(3 + more);
            now.Facts["dungeon days run"] = fmt::format("{},{}", day(0), each.shown);
            std::vector<std::string> notes;
            ClockWalks::AllowDaysOffline(*dungeon, walk, against, now, notes);
            EXPECT_EQ(now.Facts == against.Facts, more <= each.again);
            EXPECT_EQ(std::ranges::count_if(
                          notes, [](const std::string& note) { return note.find("begun again") != std::string::npos; }),
                      now.Facts == against.Facts ? more : 0);
        }
    }
}

// A set drawn ahead of the world in another zone is no wait once the clock is back, though its date is a later one than
// the date the player's zone reads then: that date draws, and counts where no start has counted it. A zone ahead whose
// world's date had no set counts that date at the start ahead.
TEST(ClockSweep, ASetDrawnAheadInAnotherZoneHoldsNoDateOnceTheClockIsBack) {
    // Each row with the dates that it draws more than the same play without the moves.
    struct Case {
        const char* row;
        int drawn;
    };
    const Case cases[] = {
        // The zone -11 two days ahead reads a date that the world reaches there only later; back home the player's
        // next date draws, as the same play's does.
        {"mergepass: zone -11, ahead 2d, pass 1d, start", 0},
        {"mergepass: zone -11, ahead 2d, start", 0},
        // The same in the player's zone: the world's date counts at the start ahead, and back home comes back.
        {"mergepass: ahead 2d, pass 1d, start", 0},
        // The zone +13 has reached the next date by the world's clock: it counts there, which the same play never
        // reads.
        {"mergepass: pass 3h, zone +13, ahead 1d, start", 1},
        // A set drawn ahead whose date the world has reached in the zone +5, where the device's clock ahead reads the
        // next date: it is not the set of the device's date there, and counts only on its own.
        {"mergepass: ahead 1d, pass 12h, play 1, zone +5, start", 0},
        // Put right in the zone -11, the day's set comes back for its date there and holds no later one: back home the
        // player's next date draws at once.
        {"mergepass: zone -11, ahead 2d, pass 1d, start, right, start", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.row);
        const ClockWalk walk = ClockWalk::FromRow(each.row);
        EXPECT_EQ(ClockWalks::DeviceDatesDrawn(walk) - ClockWalks::DeviceDatesDrawn(walk.WithoutMoves()), each.drawn);
    }
}

// Days on, a zone behind the player's reads the date before the player's, which the game has not stood on: its set is
// drawn there and counted, and the player's date draws its own back home. A zone behind on a date that the game has
// stood on, or that the same play stands on, draws nothing, and allows nothing.
TEST(ClockSweep, AZoneBehindOnADateTheGameHadNotStoodOnMayCountItsSet) {
    using namespace ClockSweepCases;
    const auto& things = AllThings();
    const auto pass = std::ranges::find(things, std::string("mergepass"), &Thing::Name);
    ASSERT_NE(pass, things.end());
    // Each row with the dates that it draws more than the same play without the moves.
    struct Case {
        const char* row;
        int drawn;
    };
    const Case cases[] = {
        {"mergepass: pass 3d, zone -11, start, pass 3h", 1},
        {"mergepass: pass 3d, zone -11, ahead 1h, play 1", 1},
        {"mergepass: pass 3d, ahead 1h, zone -11, reboot", 1},
        // Two dates behind, days apart: the second holds the present, which the player's zone reads at once, and
        // that date began before it was drawn.
        {"mergepass: pass 3d, zone -11, start, pass 3d, start", 0},
        // The date before the one the game stood on, and the date the game stands on.
        {"mergepass: zone -11, start, pass 3h", 0},
        {"mergepass: pass 3d, start, zone -11, start, pass 3h", 0},
        // A second date behind, whose set holds the present that the player's zone reads at once: nothing more.
        {"mergepass: pass 3d, zone -11, start, pass 1d, play 1", 0},
        // A zone behind on the date already drawn: the next date of the player's zone is never read there.
        {"mergepass: zone -11, pass 1d, start, pass 1d", -1},
        // A zone ahead on the world's date draws nothing more; one on the next date draws it, which the player's zone
        // then has had.
        {"mergepass: pass 3d, zone 5, start, pass 3h", 0},
        {"mergepass: zone +5, hold, pass 1d, reboot", 0},
        {"mergepass: pass 1d, start, zone +5, pass 12h, start", 1},
    };
    const std::string set = "1:0/4,2:0/500,3:0/25";
    const std::string otherTable = "1:0/3,2:0/300,3:0/30";
    for (const Case& each : cases) {
        SCOPED_TRACE(each.row);
        const ClockWalk walk = ClockWalk::FromRow(each.row);
        EXPECT_EQ(ClockWalks::DeviceDatesDrawn(walk) - ClockWalks::DeviceDatesDrawn(walk.WithoutMoves()), each.drawn);
        std::set<int> zones;
        for (const ClockWalkStep& step : walk.Steps) {
            if (step.Word == "zone") {
                zones.insert(static_cast<int>(step.Amount));
            }
        }
        const std::map<std::string, std::string> against = {
            {"mergepass refreshes", "2"}, {"mergepass daily tasks", set}, {"mergepass loop tasks", "3:5/40"}};
        struct End {
            int higher;
            std::string daily;
            std::string loop;
            bool mayHold;
        };
        const End ends[] = {
            {1, otherTable, "3:5/40", true},
            {1, set, "3:5/40", true},
            {-1, otherTable, "3:5/40", true},
            {2, set, "3:5/40", true},
            // An even count is of the same table; the other table's set of other kinds, or the loop tasks moved, is
            // no refresh.
            {2, otherTable, "3:5/40", false},
            {1, "1:0/3,3:0/300,2:0/30", "3:5/40", false},
            {1, otherTable, "3:0/40", false},
        };
        for (const End& end : ends) {
            SCOPED_TRACE(fmt::format("{} higher, {}, {}", end.higher, end.daily, end.loop));
            std::map<std::string, std::string> now = {{"mergepass refreshes", std::to_string(2 + end.higher)},
                                                      {"mergepass daily tasks", end.daily},
                                                      {"mergepass loop tasks", end.loop}};
            std::vector<std::string> notes;
            pass->ZoneRules(walk, zones, against, now, notes);
            // Exactly the dates drawn, never a count simply higher or lower.
            const bool allowed = end.higher == each.drawn && (end.daily == set || end.higher % 2 != 0);
            EXPECT_EQ(now == against, end.mayHold && allowed);
        }
    }
}

// The pool party lasts until the device's midnight: a party opened in the zone +5 ends five hours before the same
// play's, and may be over where that one runs; it is held only where it paid as the same play and is open exactly
// while its own end is ahead.
TEST(ClockSweep, APoolPartyOfAnotherZoneEndsOnlyAtThatZonesMidnight) {
    using namespace ClockSweepCases;
    const auto& things = AllThings();
    const auto party = std::ranges::find(things, std::string("poolparty"), &Thing::Name);
    ASSERT_NE(party, things.end());
    ASSERT_TRUE(party->ZoneRules);
    const ClockWalk walk = ClockWalk::FromRow("poolparty: zone +5, pass 1d, start, pass 12h");
    const std::set<int> zones = {5};
    // 2026-12-31T00:00 UTC, and the midnight of that date in the zone +5 and in the zone +13.
    const int64_t midnight = 1798675200;
    const std::string ofTheZone = std::to_string(midnight - 5 * static_cast<int64_t>(kHour));
    const std::string ofAnotherZone = std::to_string(midnight - 13 * static_cast<int64_t>(kHour));
    const std::map<std::string, std::string> against = {{"poolparty open", "1"},
                                                        {"poolparty rung", "2"},
                                                        {"poolparty paid", "1"},
                                                        {"poolparty ends", std::to_string(midnight)}};
    struct Case {
        const char* what;
        std::string ends;
        const char* open;
        const char* paid;
        bool held;
    };
    const Case cases[] = {
        {"over at the zone's midnight", ofTheZone + ", passed", "0", "1", true},
        {"open until the zone's midnight", ofTheZone, "1", "1", true},
        {"closed with its end ahead", ofTheZone, "0", "1", false},
        {"open past its end", ofTheZone + ", passed", "1", "1", true},
        {"over, having paid a rung more", ofTheZone + ", passed", "0", "2", false},
        {"a day early", std::to_string(midnight - static_cast<int64_t>(kDay)) + ", passed", "0", "1", false},
        {"at a zone the walk was not in", ofAnotherZone + ", passed", "0", "1", false},
        {"closed with the same end", std::to_string(midnight), "0", "1", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::map<std::string, std::string> now = {{"poolparty open", each.open},
                                                  {"poolparty rung", each.paid == std::string("1") ? "2" : "3"},
                                                  {"poolparty paid", each.paid},
                                                  {"poolparty ends", each.ends}};
        std::vector<std::string> notes;
        party->ZoneRules(walk, zones, against, now, notes);
        EXPECT_EQ(now == against, each.held);
        EXPECT_EQ(notes.size(), each.held ? 1U : 0U);
    }
    // Without a zone's rule, another end is told beside the party only where it runs and paid as the same play.
    ASSERT_TRUE(party->KeptBeside);
    std::map<std::string, std::string> later = against;
    later["poolparty ends"] = std::to_string(midnight + static_cast<int64_t>(kDay));
    EXPECT_TRUE(party->KeptBeside("poolparty ends", against, later));
    later["poolparty open"] = "0";
    EXPECT_FALSE(party->KeptBeside("poolparty ends", against, later));
    EXPECT_FALSE(party->KeptBeside("poolparty open", against, later));
}

// The welcome back runs only at a start whose servers have answered: a reward is missed where its window went by with
// none but starts they had not answered in it, and only there; the wallet may then lack what was missed, and nothing
// more.
TEST(ClockSweep, AWelcomeBackRewardIsMissedOnlyWhereNoAnsweredStartFellInItsWindow) {
    using namespace ClockSweepCases;
    const auto& things = AllThings();
    const auto welcome = std::ranges::find(things, std::string("returnrewards"), &Thing::Name);
    ASSERT_NE(welcome, things.end());
    ASSERT_TRUE(welcome->WaitsForTheServersAnswer);
    EXPECT_EQ(ClockWalks::StartsAnswered(ClockWalk::FromRow("returnrewards: hold, start, start returning, reboot")),
              (std::vector<bool>{true, false, false, true, true}));
    EXPECT_EQ(ClockWalks::StartsAnswered(ClockWalk::FromRow("returnrewards: hold, reboot, answer, start")),
              (std::vector<bool>{true, false, true, true}));

    const auto reading = [](int claimed, bool open, double days, int64_t gold) {
        Reading read;
        read.Facts = {{"returnrewards claimed", std::to_string(claimed)},
                      {"returnrewards open", open ? "1" : "0"},
                      {"Gold", std::to_string(gold)}};
        read.World = days * kDay;
        return read;
    };
    const Reading against = reading(3, false, 3, 21300);
    struct Case {
        const char* row;
        int64_t gold;
        bool missed;
    };
    const Case cases[] = {
        {"returnrewards: hold, pass 1d, start, pass 1d, start, pass 1d", 20500, true},
        // Answered starts in the window: the reward could have been paid there.
        {"returnrewards: pass 1d, start, pass 1d, start, pass 1d", 20500, false},
        {"returnrewards: hold, pass 1d, start, answer, pass 1d, start, pass 1d", 20500, false},
        // More coins than the same play: never what a missed reward leaves.
        {"returnrewards: hold, pass 1d, start, pass 1d, start, pass 1d", 21400, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.row);
        const std::vector<Reading> starts = {reading(1, true, 0, 20000), reading(1, true, 1, 20000),
                                             reading(1, true, 2, 20000), reading(1, false, 3, each.gold)};
        Reading now = starts.back();
        std::vector<std::string> notes;
        ClockWalks::AllowMissedUnanswered(*welcome, ClockWalk::FromRow(each.row), starts, against, now, notes);
        EXPECT_EQ(now.Facts == against.Facts, each.missed);
    }
    // Two days from the last start that paid: its window, from the next midnight, has not gone by.
    const std::vector<Reading> starts = {reading(1, true, 0, 20000), reading(1, true, 1, 20000),
                                         reading(1, false, 2, 20500)};
    Reading now = starts.back();
    std::vector<std::string> notes;
    ClockWalks::AllowMissedUnanswered(*welcome, ClockWalk::FromRow("returnrewards: hold, pass 1d, start, pass 1d"),
                                      starts, reading(3, false, 2, 21300), now, notes);
    EXPECT_EQ(now.Facts.at("returnrewards claimed"), "1");
    // Closed six days after the start that paid, the reward is missed; a week after it, that start opens a new round
    // instead, and a round closed there has lost that round.
    for (const auto& [row, days, missed] :
         {std::tuple{"returnrewards: hold, pass 1d, start, pass 3d, pass 2d", 6.0, true},
          std::tuple{"returnrewards: hold, pass 1d, start, pass 3d, pass 3d", 7.0, false}}) {
        SCOPED_TRACE(row);
        const std::vector<Reading> closing = {reading(1, true, 0, 20000), reading(1, true, 1, 20000),
                                              reading(1, false, days, 20500)};
        Reading closed = closing.back();
        const Reading plain = reading(2, false, days, 20800);
        ClockWalks::AllowMissedUnanswered(*welcome, ClockWalk::FromRow(row), closing, plain, closed, notes);
        EXPECT_EQ(closed.Facts == plain.Facts, missed);
    }
}

// A start that the servers did not answer is as if the player had not come: walked on, a walk with such starts is held
// to the same play without them, the starts that they answered, the clock's steps and the time between all kept.
TEST(ClockSweep, AWalkWithUnansweredStartsIsHeldToThePlayWithoutThem) {
    const std::map<std::string, std::string> rows = {
        {"returnrewards: hold, pass 1d, start, pass 3d, pass 3d", "returnrewards: hold, pass 1d, pass 3d, pass 3d"},
        {"returnrewards: hold, pass 1d, start, pass 3d, start returning, answer, start, reboot",
         "returnrewards: hold, pass 1d, pass 3d, answer, start, reboot"},
        {"returnrewards: hold, reboot, back 1d, answer, start, hold, start",
         "returnrewards: hold, back 1d, answer, start, hold"},
        {"returnrewards: pass 1d, start, reboot", "returnrewards: pass 1d, start, reboot"},
    };
    for (const auto& [row, without] : rows) {
        EXPECT_EQ(ClockWalks::WithoutTheUnanswered(ClockWalk::FromRow(row)).ToRow(), without) << row;
    }
    const ClockWalk on = ClockWalks::WalkOnPastTheUnanswered(
        ClockWalk::FromRow("returnrewards: hold, pass 1d, start, pass 3d, pass 3d"), 1);
    EXPECT_EQ(ClockWalks::WithoutTheUnanswered(on).WithoutMoves().ToRow(),
              "returnrewards: pass 1d, pass 3d, pass 3d, start, pass 1d, start, pass 1d, start");
}

// An ended weekly mission asks whether to leave it at the next visit home that knows the servers' time: walked on to a
// start that they answer, a play at which the player leaves, and a start, held to the same play without the starts
// that they did not answer, the plays and the time between kept.
TEST(ClockSweep, AnEndedMissionIsWalkedOnToAVisitThatKnowsTheTime) {
    const ClockWalk on = ClockWalks::WalkOnToAnAnsweredVisit(
        ClockWalk::FromRow("missions: back 1d, pass 3d, start returning, ahead 1d, play 1"));
    EXPECT_EQ(on.ToRow(),
              "missions: back 1d, pass 3d, start returning, ahead 1d, play 1, right, zone +0, answer, start, play 1, "
              "start");
    EXPECT_EQ(ClockWalks::WithoutTheUnanswered(on).WithoutMoves().ToRow(),
              "missions: pass 3d, play 1, start, play 1, start");
    EXPECT_TRUE(ClockWalks::ThingNamed("missions").AsksAtAVisitThatKnowsTheTime);
}

// A timed booster paid with the device's clock off keeps its end on that clock: its end may stand shifted by exactly
// that offset, or gone where the shifted end has run out (or, ahead, still runs where the same play's has run out).
TEST(ClockSweep, ATimedBoosterPaidOffTheWorldsClockMayEndShiftedByExactlyThatOffset) {
    using namespace ClockSweepCases;
    constexpr int64_t kEnd = 1798713017;
    constexpr double kWalkEnd = 1798712000;
    constexpr const char* kFact = "InfiniteTNT_until";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int64_t>> paidOff;
        std::optional<int64_t> was;
        std::optional<int64_t> is;
        bool allowed;
    };
    const Case cases[] = {
        {"paid an hour ahead, an hour later", {{kFact, 3600}}, kEnd, kEnd + 3600, true},
        {"paid an hour ahead, ten minutes short of it", {{kFact, 3600}}, kEnd, kEnd + 3000, false},
        {"paid an hour behind, run out", {{kFact, -3600}}, kEnd, std::nullopt, true},
        {"paid a minute behind, not yet run out", {{kFact, -60}}, kEnd, std::nullopt, false},
        {"paid an hour ahead, still running where the same play's has run out",
         {{kFact, 3600}},
         std::nullopt,
         int64_t(kWalkEnd) + 600,
         true},
        {"paid with the clock right, ten minutes short", {{kFact, 0}}, kEnd, kEnd - 600, false},
        {"another booster paid off", {{"InfiniteScrew_until", -3600}}, kEnd, std::nullopt, false},
        {"nothing paid off", {}, kEnd, std::nullopt, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ClockWalks::Walked moved;
        moved.TimedPaidOff = each.paidOff;
        Reading against;
        against.Device = against.World = kWalkEnd;
        against.Facts = {{"InfiniteTNT", "0"}};
        Reading now = against;
        if (each.was) {
            against.Facts[kFact] = std::to_string(*each.was);
        }
        if (each.is) {
            now.Facts[kFact] = std::to_string(*each.is);
        }
        std::vector<std::string> notes;
        ClockWalks::AllowTimedPropsOnTheDevicesClock(moved, against, now, notes);
        EXPECT_EQ(now.Facts == against.Facts, each.allowed);
        EXPECT_EQ(notes.size(), each.allowed ? 1U : 0U);
    }
}

// A start that the servers answer only after the home screen lines up its popups is no visit to the welcome back: the
// next answered start a week after the last answered one may open it and pay its first day, which the same play, whose
// start there was a visit, never pays. Only that day's pay is taken off, and only where such a start lay between.
TEST(ClockSweep, AWelcomeBackOpenedAfterAStartTheServersDidNotAnswerMayPayItsDaysAndNothingMore) {
    using namespace ClockSweepCases;
    constexpr double kFirst = 1798538400;
    const auto reading = [](double world, int claimed, int64_t gold) {
        Reading read;
        read.World = read.Device = world;
        read.Facts = {{"Gold", std::to_string(gold)}};
        read.Others = {{"returnrewards claimed", std::to_string(claimed)}};
        return read;
    };
    struct Case {
        const char* what;
        const char* row;
        double paidAt;
        int64_t gold;
        const char* held;
    };
    const Case cases[] = {
        {"its first day, after a week", "daily: pass 3d, ahead 1d, pass 3d, start returning, pass 1d", 7 * kDay, 20500,
         "20000"},
        {"its first day and a second pay", "daily: pass 3d, ahead 1d, pass 3d, start returning, pass 1d", 7 * kDay,
         21000, "20500"},
        {"with every start answered", "daily: pass 3d, ahead 1d, pass 3d, start, pass 1d", 7 * kDay, 20500, "20500"},
        {"less than a week after the last answered start", "daily: pass 3d, start returning, pass 3d", 6 * kDay, 20500,
         "20500"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ClockWalks::Walked moved;
        moved.Starts = {reading(kFirst, 0, 20000), reading(kFirst + each.paidAt - kDay, 0, 20000),
                        reading(kFirst + each.paidAt, 1, each.gold)};
        moved.WelcomeBackPaid = {{"Gold", 500}};
        ClockWalks::Walked against;
        against.Starts = {reading(kFirst, 0, 20000), reading(kFirst + each.paidAt - kDay, 0, 20000),
                          reading(kFirst + each.paidAt, 0, 20000)};
        Reading now = moved.Starts.back();
        std::vector<std::string> notes;
        ClockWalks::AllowWelcomedBackUnanswered(ClockWalk::FromRow(each.row), moved, against, now, notes);
        EXPECT_EQ(now.Facts.at("Gold"), each.held);
    }
    // The same play opened one too: its pay is held as ever.
    ClockWalks::Walked moved;
    moved.Starts = {reading(kFirst, 0, 20000), reading(kFirst + 6 * kDay, 0, 20000),
                    reading(kFirst + 7 * kDay, 1, 20500)};
    moved.WelcomeBackPaid = {{"Gold", 500}};
    ClockWalks::Walked against = moved;
    Reading now = moved.Starts.back();
    std::vector<std::string> notes;
    ClockWalks::AllowWelcomedBackUnanswered(
        ClockWalk::FromRow("daily: pass 3d, ahead 1d, pass 3d, start returning, pass 1d"), moved, against, now, notes);
    EXPECT_EQ(now.Facts.at("Gold"), "20500");
    EXPECT_TRUE(notes.empty());
}

// A week's mission opened under a clock behind may have drawn other tasks than the same play's (the race's task left
// out while the race of its days had not opened on the device's clock, and another draw after it): a task of another
// type may hold other progress, a level's task no more than the plays made while that mission ran.
TEST(ClockSweep, AMissionsTaskOfAnotherTypeIsHeldByWhatItsTypeCounts) {
    using namespace ClockSweepCases;
    constexpr int64_t kEnd = 1805414400;
    struct Case {
        const char* what;
        std::map<std::string, std::string> was;
        std::map<std::string, std::string> is;
        int plays;
        bool allowed;
    };
    const Case cases[] = {
        {"a first-try task where the same play drew super hard levels, one play in the mission",
         {{"missions task 4", "0 0"}, {"missions task 4 type", "501"}},
         {{"missions task 4", "1 0"}, {"missions task 4 type", "502"}},
         1,
         true},
        {"a level counted twice",
         {{"missions task 4", "0 0"}, {"missions task 4 type", "501"}},
         {{"missions task 4", "2 0"}, {"missions task 4 type", "502"}},
         1,
         false},
        {"a level counted before the mission opened",
         {{"missions task 4", "0 0"}, {"missions task 4 type", "501"}},
         {{"missions task 4", "1 0"}, {"missions task 4 type", "502"}},
         0,
         false},
        {"a claim more",
         {{"missions task 4", "1 0"}, {"missions task 4 type", "501"}},
         {{"missions task 4", "1 1"}, {"missions task 4 type", "502"}},
         1,
         false},
        {"collections where the same play drew the race, with its progress",
         {{"missions task 2", "0 0"}, {"missions task 2 type", "202"}},
         {{"missions task 2", "0 0"}, {"missions task 2 type", "201"}},
         1,
         true},
        {"collections that gathered more than the race's task",
         {{"missions task 2", "0 0"}, {"missions task 2 type", "202"}},
         {{"missions task 2", "1 0"}, {"missions task 2 type", "201"}},
         1,
         false},
        {"the same type, a level more",
         {{"missions task 4", "0 0"}, {"missions task 4 type", "502"}},
         {{"missions task 4", "1 0"}, {"missions task 4 type", "502"}},
         1,
         false},
        {"another week's mission",
         {{"missions task 4", "0 0"}, {"missions task 4 type", "501"}, {"missions end", "1"}},
         {{"missions task 4", "1 0"}, {"missions task 4 type", "502"}},
         1,
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ClockWalks::Walked moved;
        moved.PlaysInRound[kEnd] = each.plays;
        Reading against;
        against.Facts = {{"missions form", "1"}, {"missions end", std::to_string(kEnd)}};
        Reading now = against;
        for (const auto& [fact, value] : each.was) {
            against.Facts[fact] = value;
        }
        for (const auto& [fact, value] : each.is) {
            now.Facts[fact] = value;
        }
        std::vector<std::string> notes;
        ClockWalks::AllowTasksDrawnOnTheDevicesClock(moved, against, now, notes);
        EXPECT_EQ(now.Facts == against.Facts, each.allowed);
        EXPECT_EQ(notes.size(), each.allowed ? 1U : 0U);
    }
}

// Walked on to the day that a clock ahead paid early, the dungeon's round paid early is weighed against the same
// play's round of that day only: never against a round of another day, which drew another field and paid another pot.
TEST(ClockSweep, TheRoundPaidEarlyIsWeighedOnlyAgainstTheRoundOfItsOwnDay) {
    using namespace ClockSweepCases;
    const auto& things = AllThings();
    const auto dungeon = std::ranges::find(things, std::string("dungeon"), &Thing::Name);
    ASSERT_NE(dungeon, things.end());
    ASSERT_TRUE(dungeon->PaidOnAnUnseenDay);
    const UnseenDayPot& paid = *dungeon->PaidOnAnUnseenDay;
    const auto round = [](int finishers) {
        return "7 levels, lost false, paid true, " + std::to_string(finishers) + " finishers";
    };
    const auto reading = [&](const std::string& kept, const std::string& day) {
        Reading read;
        read.Facts = {{paid.Round, kept}, {paid.Day, day}, {paid.Wins, "4"}, {paid.Wallet, "5000"}};
        return read;
    };
    const std::string day1 = "1798588800";
    const std::string day2 = "1798675200";
    const std::string day3 = "1798761600";
    ASSERT_TRUE(paid.Pot(round(21)) && paid.Pot(round(20)) && paid.Pot(round(10)));
    const int64_t apart = *paid.Pot(round(21)) - *paid.Pot(round(20));
    struct Case {
        const char* what;
        Reading against;
        std::vector<Reading> againstStarts;
        Reading now;
        std::vector<Reading> starts;
        bool allowed;
    };
    const Case cases[] = {
        {"kept as paid early, against the same play's round of that day",
         reading(round(20), day3),
         {},
         reading(round(21), day3),
         {reading(round(21), day3)},
         true},
        {"the days between played after it, the last of them as the same play's",
         reading(round(20), day3),
         {reading(round(21), day2)},
         reading(round(21), day2),
         {reading(round(21), day3)},
         true},
        {"against the same play's round of another day",
         reading(round(10), day1),
         {},
         reading(round(21), day3),
         {reading(round(21), day3)},
         false},
        {"the round kept of a day between, not the same play's of that day",
         reading(round(20), day3),
         {reading(round(10), day2)},
         reading(round(21), day2),
         {reading(round(21), day3)},
         false},
        {"the round paid early never read at a start",
         reading(round(20), day3),
         {},
         reading(round(21), day3),
         {},
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Reading now = each.now;
        std::vector<std::string> notes;
        const int64_t expected = 5000 - (each.allowed ? apart : 0);
        now.Facts[paid.Wallet] = "5000";
        ClockWalks::AllowFieldPaidEarly(*dungeon, each.starts, each.againstStarts, each.against, now, notes);
        EXPECT_EQ(now.Facts[paid.Round] == each.against.Facts.at(paid.Round), each.allowed);
        EXPECT_EQ(now.Facts[paid.Day] == each.against.Facts.at(paid.Day),
                  each.allowed || each.now.Facts.at(paid.Day) == each.against.Facts.at(paid.Day));
        EXPECT_EQ(now.Facts[paid.Wallet], std::to_string(expected));
        EXPECT_EQ(notes.size(), each.allowed ? 1U : 0U);
    }
}

// A walk's row reads back as the walk it was printed from, whatever the seed drew; a row that names no thing, no step
// or a step without its amount is refused.
TEST(ClockWalk, ARowReadsBackAsTheWalkItWasPrintedFrom) {
    // Three to eight steps, each of which may be a block: an offline boot, or the thing's play made to its cap.
    int offlineBoots = 0;
    int caps = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        const ClockWalk walk = ClockWalk::Draw(seed, {});
        ASSERT_GE(walk.Steps.size(), 3u) << seed;
        ASSERT_LE(walk.Steps.size(), 3 * 8u) << seed;
        const ClockWalk read = ClockWalk::FromRow(walk.ToRow());
        EXPECT_EQ(read.Thing, walk.Thing) << walk.ToRow();
        EXPECT_EQ(read.Steps, walk.Steps) << walk.ToRow();
        const std::string row = walk.ToRow();
        offlineBoots += row.find("hold, reboot") != std::string::npos ? 1 : 0;
        caps += row.find("play 1, play 1, play 1") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(offlineBoots, 20);
    EXPECT_GT(caps, 20);
    EXPECT_EQ(ClockWalk::FromRow("dungeon: back 1d, start, halfway, start returning, zone -11, play 1").ToRow(),
              "dungeon: back 1d, start, halfway, start returning, zone -11, play 1");
    for (const char* row : {"nothing: start", "dungeon start", "dungeon: back", "dungeon: back 3x", "dungeon: fly",
                            "dungeon: start twice", "dungeon: right now"}) {
        EXPECT_THROW(ClockWalk::FromRow(row), std::runtime_error) << row;
    }
}

// The same play without the moves keeps the starts, the plays and the time that passes; a start with the servers
// coming back is a plain start there.
TEST(ClockWalk, WithoutItsMovesAWalkKeepsItsPlay) {
    const ClockWalk walk = ClockWalk::FromRow("hairy: hold, ahead 7d, start returning, right, pass 3h, play 1, answer");
    EXPECT_EQ(walk.WithoutMoves().ToRow(), "hairy: start, pass 3h, play 1");
}

// A failing walk is shrunk by leaving out one step at a time, then by making one move shorter: each shorter walk is
// one step or one span less.
TEST(ClockWalk, ShorterWalksLeaveOutAStepOrShortenAMove) {
    const ClockWalk walk = ClockWalk::FromRow("dungeon: back 19d, start, pass 1d, right");
    std::vector<std::string> rows;
    for (const ClockWalk& shorter : walk.Shorter()) {
        rows.push_back(shorter.ToRow());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"dungeon: start, pass 1d, right", "dungeon: back 19d, pass 1d, right",
                                              "dungeon: back 19d, start, right", "dungeon: back 19d, start, pass 1d",
                                              "dungeon: back 7d, start, pass 1d, right",
                                              "dungeon: back 19d, start, pass 12h, right"}));
    EXPECT_TRUE(ClockWalk::FromRow("dungeon: back 1h, start").Shorter().size() == 2);
}

// A clock ahead read offline after a reboot, at a start or by a play with the game running, is walked on to the day
// it showed, the plays made from then on made again on the way; a walk whose boot heard the servers is not walked on.
TEST(ClockWalk, AClockAheadReadOfflineAfterARebootIsWalkedOnToItsDay) {
    const std::map<std::string, std::string> rows = {
        {"luckyspin: hold, reboot, ahead 1d, start",
         "luckyspin: hold, reboot, ahead 1d, start, right, zone +0, answer, start, pass 1d, start, start"},
        {"luckyspin: hold, reboot, ahead 1d, play 1",
         "luckyspin: hold, reboot, ahead 1d, play 1, right, zone +0, answer, start, play 1, pass 1d, start, play 1, "
         "start"},
        {"luckyspin: hold, reboot, ahead 2d, play 1, pass 1d",
         "luckyspin: hold, reboot, ahead 2d, play 1, pass 1d, right, zone +0, answer, start, play 1, pass 1d, start, "
         "play 1, start"},
    };
    for (const auto& [row, on] : rows) {
        const ClockWalk walk = ClockWalk::FromRow(row);
        EXPECT_EQ(ClockWalks::WalkOnToTheDayPaid(walk, ClockWalks::OfflineAheadOf(walk)).ToRow(), on) << row;
    }
    for (const char* row : {"luckyspin: hold, ahead 1d, play 1", "luckyspin: hold, reboot, ahead 1d, play 1, pass 1d",
                            "luckyspin: reboot, ahead 1d, play 1"}) {
        EXPECT_EQ(ClockWalks::OfflineAheadOf(ClockWalk::FromRow(row)).Ahead, 0) << row;
    }
}

// Each clock set back is put right by the last day, in one step or two, and never on the first day, nor on the days
// kept free for the jump; over forty fortnights every span is met, offline too.
TEST(YearRun, TheClockMovesOfAFortnightArePutRightByItsEnd) {
    constexpr int kDays = 14;
    std::set<int> spans;
    int offline = 0;
    int twoSteps = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        const std::set<int> kept{6, 7, 8};
        const std::vector<ClockMove> moves = PlanClockMoves(seed, kDays, kept);
        ASSERT_EQ(moves.size(), size_t(kDays));
        EXPECT_FALSE(moves[0].IsMove()) << seed;
        bool behind = false;
        for (int day = 0; day < kDays; ++day) {
            const ClockMove& move = moves[static_cast<size_t>(day)];
            if (kept.contains(day)) {
                EXPECT_FALSE(move.IsMove()) << seed << " day " << day;
            }
            if (move.IsMove() && !move.IsCorrection) {
                EXPECT_FALSE(behind) << seed << " day " << day;
                spans.insert(move.Back);
                offline += move.IsOffline;
            }
            if (move.IsCorrection && move.Back > 0) {
                EXPECT_TRUE(behind) << seed << " day " << day;
                ++twoSteps;
            }
            if (move.IsMove()) {
                behind = move.Back > 0;
            }
        }
        EXPECT_FALSE(behind) << seed;
    }
    EXPECT_EQ(spans, (std::set<int>{86400, 7 * 86400, 19 * 86400, 30 * 86400}));
    EXPECT_GT(offline, 0);
    EXPECT_GT(twoSteps, 0);
}

}  // namespace
}  // namespace Playtest
