#include <gtest/gtest.h>

#include <span>

#include "app/time/TimeUtil.h"
#include "app/time/WorldClock.h"
#include "events/mergepass/MergePassTest.h"

namespace Game {
namespace {

class MergePassTasks : public MergePassTest {
protected:
    MergePassTasks() {
        OpenAt(1);
        TaskRecord().PassStartInitTaskList();
    }

    /// A start `passed` seconds after `start` by the world's clock, with the device's clock `device` seconds off it,
    /// in the zone `zone` hours from UTC.
    void StartAt(double start, int64_t passed, int64_t device, int zone) {
        clock.Boot = start + double(passed);
        clock.Now = *clock.Boot + double(device);
        clock.Zone = [zone](int64_t) { return zone * 3600; };
        MergePassTaskData::Unload();
        TaskRecord().CountReachedDays();
        TaskRecord().InitTaskList();
    }

    /// A start of `StartAt`, and the first daily task that it shows.
    struct DayStart {
        int64_t passed;  // the true time, from the start
        int64_t device;  // the device's clock, from the true time
        int zone;        // the device's zone, in hours
        int refreshes;
        int target;    // of the first daily task: 3 in the sets of table 1, 4 in those of table 2
        int progress;  // of that task
        const char* why;
    };

    /// One of the day's orders delivered, then the starts in turn, each held to what it shows.
    void ExpectStarts(std::span<const DayStart> starts) {
        const double start = clock.Now;
        TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);
        for (const DayStart& at : starts) {
            SCOPED_TRACE(at.why);
            StartAt(start, at.passed, at.device, at.zone);
            EXPECT_EQ(TaskRecord().SplashNum, at.refreshes);
            ASSERT_EQ(TaskRecord().GetDailyTaskNum(), 3);
            EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, at.target);
            EXPECT_EQ(TaskRecord().CurPassTaskList[0].CurNum, at.progress);
        }
    }

    /// A season opened anew, in the device's first boot, now.
    void OpenInTheFirstBoot() {
        Restart();
        UseTables(Rows());
        clock.BootName = "boot-1";
        clock.Boot = 1000;
        clock.Now = kToday;
        OpenAt(1);
        TaskRecord().PassStartInitTaskList();
    }

    static std::vector<int> Counts() {
        std::vector<int> counts;
        for (const MergePassTaskItemData& task : TaskRecord().CurPassTaskList) {
            counts.push_back(task.CurNum);
        }
        return counts;
    }
};

TEST_F(MergePassTasks, DaysAlternateTheTablesAndLoopTasksStay) {
    // The first day takes every row of table 1.
    ASSERT_EQ(TaskRecord().GetCurTaskNum(), 4);
    EXPECT_EQ(TaskRecord().SplashNum, 1);
    EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, 3);
    EXPECT_EQ(TaskRecord().GetDailyTaskNum(), 3);
    TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 1}));

    // Again on the same day: nothing changes.
    TaskRecord().InitTaskList();
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 1}));

    // The next day: table 2's daily rows, then the loop task with its progress.
    clock.Now = double(TimeUtil::Tomorrow());
    EXPECT_TRUE(TaskRecord().IsRefreshDue());
    TaskRecord().InitTaskList();
    ASSERT_EQ(TaskRecord().GetCurTaskNum(), 4);
    EXPECT_EQ(TaskRecord().SplashNum, 2);
    EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, 4);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 1}));
}

TEST_F(MergePassTasks, AClockSetBackDrawsNothingAndOneTrueDayHoldsOneSet) {
    constexpr int64_t kHour = 3600;
    constexpr int64_t kMonth = 30 * kDay;
    TaskRecord().AddTaskProgress(MergePassTaskTarget::Merge, 2);
    TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);
    const int64_t next = TaskRecord().SplashTime;
    const double now = clock.Now;
    clock.Boot = now;
    for (const int64_t back : {kHour, 2 * kDay, 19 * kDay, kMonth}) {
        SCOPED_TRACE(back);
        clock.Now = now - double(back);
        EXPECT_FALSE(TaskRecord().IsRefreshDue());
        TaskRecord().InitTaskList();
        // Put right on the same day, and a little later.
        clock.Now = now + 3600;
        EXPECT_FALSE(TaskRecord().IsRefreshDue());
        TaskRecord().InitTaskList();
        EXPECT_EQ(TaskRecord().SplashNum, 1);
        EXPECT_EQ(TaskRecord().SplashTime, next);
        EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 2, 1}));
    }
    // The next true day brings the next set, with the loop task's progress.
    clock.Now = double(next);
    clock.Boot = clock.Now;
    TaskRecord().InitTaskList();
    EXPECT_EQ(TaskRecord().SplashNum, 2);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 1}));
}

TEST_F(MergePassTasks, ARefreshThatAClockAheadWroteIsNoWaitOnceItIsBack) {
    constexpr int64_t kHour = 3600;
    struct Move {
        int64_t device;  // the device's clock, from the true time
        int64_t passed;  // the true time, from the start
        int orders = 0;  // delivered after the start
        int zone = 0;    // the device's zone, in hours
    };
    struct Path {
        const char* name;
        std::vector<Move> moves;
        int refreshes;  // of the day's tasks, the first one included: as without the move
        int progress;   // of the daily order task at the end
    };
    // The day's order task has one order of three when the clock moves; the day starts at 08:00 UTC.
    const std::vector<Path> paths = {
        {"three days ahead and back: the day's tasks with their progress", {{3 * kDay, 0, 1}, {0, kHour}}, 1, 1},
        {"a day ahead and back", {{kDay, 0, 1}, {0, kHour}}, 1, 1},
        {"a day ahead at eleven at night and back: the day's tasks, though the later refresh is under a day away",
         {{kDay, 15 * kHour, 1}, {0, 15 * kHour + kHour / 2}},
         1,
         1},
        {"three days ahead, back, and the next day", {{3 * kDay, 0, 1}, {0, kHour}, {0, kDay}}, 2, 0},
        {"three days ahead, back, and on to that day: its tasks as they were played ahead",
         {{3 * kDay, 0, 2}, {0, kHour}, {0, kDay}, {0, 2 * kDay}, {0, 3 * kDay}},
         4,
         2},
        {"a day ahead, and on to that day: its set, drawn ahead, counts once its day has come",
         {{kDay, 0, 1}, {0, kDay}},
         2,
         1},
        {"a day ahead, and three days on: the set drawn ahead, whose day went by without it, never counts",
         {{kDay, 0, 1}, {0, 3 * kDay}},
         2,
         0},
        {"a day and five hours ahead late in the day, back to the next day, and right: the day's own set",
         {{29 * kHour, 12 * kHour}, {kDay, 12 * kHour}, {0, 12 * kHour + kHour / 2}},
         1,
         1},
        {"a day on, a day ahead, and on to that day: the world's day, reached ahead, counts before the set drawn",
         {{kDay, kDay, 1}, {0, 2 * kDay}},
         3,
         1},
        {"a day on, a day ahead, and right: the world's own set, with the next day's as it was played ahead",
         {{kDay, kDay, 1}, {0, kDay + kHour}, {0, 2 * kDay}},
         3,
         1},
        {"a day on, two days ahead, a day back, and on to that day: its set follows the world's, not the later one",
         {{2 * kDay, kDay}, {kDay, kDay + kHour, 1}, {0, 2 * kDay}},
         3,
         1},
        {"a day ahead in the zone +13 and back: the world's day is the one whose set holds its present",
         {{kDay, 0, 1, 13}, {0, kHour}},
         1,
         1},
        {"a day ahead, and right in the zone +5: the day's set comes back with its progress, though its midnight moved",
         {{kDay, 0, 1}, {0, kHour, 1, 5}},
         1,
         2},
        {"a day ahead, and right in the zone -11, where it is the day before: the set of the date that holds the "
         "present",
         {{kDay, 0, 1}, {0, kHour, 1, -11}},
         1,
         2},
        {"a day on in the zone -11, where it is still the day before: its set stays, and the next date brings one",
         {{0, kDay, 0, -11}, {0, kDay + 3 * kHour}},
         2,
         0},
        {"a day on in the zone -11, and back an hour later: the date there has had no set, and draws its own",
         {{0, kDay, 0, -11}, {0, kDay + kHour}},
         2,
         0},
        {"a day on in the zone -11, with the clock ahead past its midnight there, and right: the world's date there "
         "had its set, drawn in the player's zone, and the next date's set comes back with its progress",
         {{4 * kHour, kDay, 1, -11}, {0, kDay + kHour}},
         2,
         1},
        {"a day ahead in the zone -11, and right there, where it is the day before: the day's set, drawn before the "
         "present, stays, though the clock ahead moved its end to the next midnight there",
         {{kDay, 0, 1, -11}, {0, kHour, 0, -11}},
         1,
         2},
        {"an hour ahead and back", {{kHour, 0, 1}, {0, kHour}}, 1, 2},
        {"a week back and right", {{-7 * kDay, 0}, {0, kHour}}, 1, 1},
    };
    const double start = clock.Now;
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        clock.Now = start;
        clock.Boot = start;
        clock.Zone = [](int64_t) { return 0; };
        TaskRecord().PassStartInitTaskList();
        TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);
        for (const Move& move : path.moves) {
            clock.Boot = start + double(move.passed);
            clock.Now = *clock.Boot + double(move.device);
            clock.Zone = [zone = move.zone * kHour](int64_t) { return static_cast<int>(zone); };
            MergePassTaskData::Unload();
            // As a home entry does: the count first, then the refresh if one is due.
            TaskRecord().CountReachedDays();
            TaskRecord().InitTaskList();
            for (int order = 0; order < move.orders; ++order) {
                TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);
            }
        }
        const auto at = static_cast<int64_t>(clock.Now);
        EXPECT_EQ(TaskRecord().SplashNum, path.refreshes);
        EXPECT_FALSE(TaskRecord().IsRefreshDue());
        EXPECT_EQ(TaskRecord().SplashTime, TimeUtil::Tomorrow()) << "the next midnight of the day it ends on";
        ASSERT_EQ(TaskRecord().GetDailyTaskNum(), 3);
        EXPECT_EQ(TaskRecord().CurPassTaskList[0].CurNum, path.progress);
        EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, path.refreshes % 2 != 0 ? 3 : 4)
            << "the table that the count picks";
        for (const MergePassTaskItemData& task : TaskRecord().CurPassTaskList) {
            EXPECT_FALSE(task.IsOverTime());
            EXPECT_LE(task.EndTime - at, MergePassHelper::TaskDayLength);
        }
    }
}

// A zone ahead reaches the next date past the day's midnight, and its set is drawn and counted there, as every device
// day's is. Back in the
// player's zone, the day's own set comes back with its progress, and once the world reaches that date its set is the
// one drawn there, with what it was played, and no other is drawn or counted.
TEST_F(MergePassTasks, ADateReachedInAZoneAheadKeepsItsSetForThatDate) {
    constexpr int64_t kHour = 3600;
    const double start = clock.Now;
    TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);
    const auto at = [&](int64_t passed, int64_t device, int zone) { StartAt(start, passed, device, zone); };
    // 21:00 in the player's zone, with the clock five hours ahead in the zone +13: 15:00 of the next date there.
    at(13 * kHour, 5 * kHour, 13);
    EXPECT_EQ(TaskRecord().SplashNum, 2);
    ASSERT_EQ(TaskRecord().GetDailyTaskNum(), 3);
    EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, 4);
    TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);

    at(13 * kHour + kHour / 2, 0, 0);
    EXPECT_EQ(TaskRecord().SplashNum, 2) << "counted once, and never falling";
    ASSERT_EQ(TaskRecord().GetDailyTaskNum(), 3);
    EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, 3);
    EXPECT_EQ(TaskRecord().CurPassTaskList[0].CurNum, 1) << "the day's own set, with its progress";
    EXPECT_EQ(TaskRecord().SplashTime, TimeUtil::Tomorrow());

    at(kDay, 0, 0);
    EXPECT_EQ(TaskRecord().SplashNum, 2);
    ASSERT_EQ(TaskRecord().GetDailyTaskNum(), 3);
    EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, 4);
    EXPECT_EQ(TaskRecord().CurPassTaskList[0].CurNum, 1) << "the date's set as it was played in the zone +13";
    for (const MergePassTaskItemData& task : TaskRecord().CurPassTaskList) {
        EXPECT_FALSE(task.IsOverTime()) << "it ends at the date's midnight in the zone the device is in";
    }
}

// At 13:00 in the player's zone the zone +13 has reached the next date, and a clock a day ahead there reads the date
// after it. The world's date there has had no set, the day's having been drawn before it began: it counts among the
// refreshes, its set aside, as it does with the clock right, and the set drawn ahead waits for its own date. Back in
// the player's zone the day's own set comes back with its progress; on the next day the set drawn in the zone +13 is
// that date's, counted already, and on the day after the set drawn ahead counts.
TEST_F(MergePassTasks, UnderAClockAheadTheWorldsDateReachedInAZoneAheadCounts) {
    constexpr int64_t kHour = 3600;
    const DayStart starts[] = {
        {5 * kHour, kDay, 13, 2, 3, 0,
         "the world's date in the zone +13 counts; the set drawn ahead is third in its place"},
        {6 * kHour, 0, 0, 2, 3, 1, "counted once, and never falling: the day's own set comes back, with its progress"},
        {kDay + kHour, 0, 0, 2, 4, 0, "the next date had its set in the zone +13"},
        {2 * kDay + kHour, 0, 0, 3, 3, 0, "the set drawn ahead, on its date"},
    };
    ExpectStarts(starts);
}

// Two days ahead in the zone -11 draws a later date's set there; put right there, the day's set comes back for its
// date, with its progress, and ends at that zone's midnight, an hour after the player's. Back home at 10:00 the
// player's next date began after that date did: it draws its own set at once, as it does where the clock stayed right.
TEST_F(MergePassTasks, ASetBroughtBackInAZoneBehindGivesWayToThePlayersNextDateAtHome) {
    const DayStart starts[] = {
        {kDay, 2 * kDay, -11, 1, 4, 0, "a later date's set drawn ahead, not counted"},
        {kDay, 0, -11, 1, 3, 1, "the day's set back for its date there, with its progress"},
        {kDay, 0, 0, 2, 4, 0, "back home the player's next date draws its own set"},
    };
    ExpectStarts(starts);
    EXPECT_FALSE(TaskRecord().IsRefreshDue());
}

// An hour ahead in the zone +13 late in its evening, the device reads the next date there while the world's is still
// the day before: that date's set is drawn ahead. A day later, the clock right in the player's zone, the world's day is
// that date and the set is the day's, though it still ends at the midnight of the zone it was drawn in: it counts.
TEST_F(MergePassTasks, ASetDrawnAheadInAnotherZoneCountsOnItsDate) {
    constexpr int64_t kHour = 3600;
    const double start = clock.Now;
    const auto at = [&](int64_t passed, int64_t device, int zone) { StartAt(start, passed, device, zone); };
    // 10:30 in the player's zone: 23:30 in the zone +13, and the clock an hour ahead reads 00:30 of the next date.
    at(2 * kHour + kHour / 2, kHour, 13);
    EXPECT_EQ(TaskRecord().SplashNum, 1) << "not counted while the world is a day behind it";
    ASSERT_EQ(TaskRecord().GetDailyTaskNum(), 3);
    EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, 4) << "the table of its place after the day's";

    at(kDay + kHour, 0, 0);
    EXPECT_EQ(TaskRecord().SplashNum, 2) << "the date's set, on its date, counts as the same play's";
    EXPECT_FALSE(TaskRecord().IsRefreshDue());
    ASSERT_EQ(TaskRecord().GetDailyTaskNum(), 3);
    EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, 4);

    at(2 * kDay + kHour, 0, 0);
    EXPECT_EQ(TaskRecord().SplashNum, 3) << "and the next day's table follows the count";
    ASSERT_EQ(TaskRecord().GetDailyTaskNum(), 3);
    EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, 3);
}

// An hour ahead in the zone +13 at 10:00 in the player's zone, the device reads the next date there: that date's set
// is drawn ahead. In the zone -11, a day apart, the player's date comes back with its set, which now ends at the same
// midnight as the set drawn ahead. Back in the player's zone with the clock right, the world has reached neither that
// midnight nor the later date: the day's set, counted when it was drawn, does not count again for the later one.
TEST_F(MergePassTasks, ASetBackInAZoneADayApartDoesNotCountForTheSetDrawnAhead) {
    constexpr int64_t kHour = 3600;
    const double start = clock.Now;
    const auto at = [&](int64_t passed, int64_t device, int zone) { StartAt(start, passed, device, zone); };
    TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);
    at(2 * kHour, kHour, 13);
    at(2 * kHour, kHour, -11);
    EXPECT_EQ(TaskRecord().SplashNum, 1);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 1})) << "the day's set comes back with its progress";

    at(2 * kHour, 0, 0);
    EXPECT_EQ(TaskRecord().SplashNum, 1) << "no day that the world has reached was drawn";
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 1}));

    // The next day, the set drawn ahead is that date's, and counts once.
    at(kDay + 2 * kHour, 0, 0);
    EXPECT_EQ(TaskRecord().SplashNum, 2);
    ASSERT_EQ(TaskRecord().GetDailyTaskNum(), 3);
    EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, 4);
}

// A set drawn a day ahead while the servers told the time, then the clock set two days back offline: in the same boot
// of the device the servers' answer still tells the world's day, and after a reboot the latest time seen does, which
// the device's clock is behind. Either way the day's own set comes back with its progress, no set is drawn for the day
// the device shows, and nothing counts among the refreshes, then or once the clock is right.
TEST_F(MergePassTasks, OfflineAClockSetBackAfterOneAheadDrawsNoDayOfItsOwn) {
    for (const bool reboot : {false, true}) {
        SCOPED_TRACE(reboot ? "after a reboot" : "in the boot of the answer");
        constexpr double kBootSeconds = 5000;
        Restart();
        UseTables(Rows());
        clock.BootName = "boot-1";
        clock.Boot = kBootSeconds;
        clock.Now = kToday;
        ServerAnswers();
        // The game keeps the answer's boot in the player's record.
        DataManager::Instance();
        WorldClock::Raise();
        OpenAt(1);
        TaskRecord().PassStartInitTaskList();
        TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);
        const auto at = [this](double passed, double device) {
            clock.Boot = kBootSeconds + passed;
            clock.Now = double(kToday) + passed + device;
        };
        const auto homeEntry = [] {
            TaskRecord().CountReachedDays();
            TaskRecord().InitTaskList();
        };

        at(60, double(kDay));
        homeEntry();
        ASSERT_EQ(TaskRecord().CurPassTaskList[0].CurNum, 0) << "the next day's set, drawn ahead";

        Restart();
        UseTables(Rows());
        if (reboot) {
            clock.BootName = "boot-2";
        }
        at(120, -2.0 * double(kDay));
        DataManager::Instance();
        WorldClock::Raise();
        ASSERT_FALSE(ZDDateOnline::IsUpdated());
        ASSERT_EQ(WorldClock::IsServers(), !reboot);
        homeEntry();
        EXPECT_EQ(TaskRecord().SplashNum, 1);
        EXPECT_EQ(TaskRecord().CurPassTaskList[0].CurNum, 1);
        EXPECT_FALSE(TaskRecord().CurPassTaskList[0].IsOverTime());
        EXPECT_FALSE(TaskRecord().IsRefreshDue());

        Restart();
        UseTables(Rows());
        at(180, 0);
        ServerAnswers();
        homeEntry();
        EXPECT_EQ(TaskRecord().SplashNum, 1);
        EXPECT_EQ(TaskRecord().CurPassTaskList[0].CurNum, 1);
        EXPECT_FALSE(TaskRecord().IsRefreshDue());
    }
}

// Offline after a reboot a clock two days ahead stands as the world's: that day's set is drawn and counted early, from
// the count of then. Once the clock is right and the servers answer, the day between is drawn, and on its own day the
// set drawn early comes back. Unplayed, it takes the table that the count picks, as the set drawn that day would;
// played, it keeps its tasks and their progress.
TEST_F(MergePassTasks, ASetDrawnEarlyOfflineTakesTheTableOfItsPlaceOnItsDayUnlessPlayed) {
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "played ahead" : "not played");
        OpenInTheFirstBoot();
        const auto start = [this](const char* boot, double passed, double device, bool answer) {
            Restart();
            UseTables(Rows());
            clock.BootName = boot;
            clock.Boot = 1000 + passed;
            clock.Now = double(kToday) + passed + device;
            DataManager::Instance();
            if (answer) {
                ServerAnswers();
            }
            TaskRecord().CountReachedDays();
            TaskRecord().InitTaskList();
        };
        start("boot-2", 60, 2.0 * double(kDay), false);
        ASSERT_FALSE(WorldClock::IsServers());
        EXPECT_EQ(TaskRecord().SplashNum, 2) << "early offline, as that costs";
        if (played) {
            TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);
        }
        start("boot-2", 120, 0, true);
        start("boot-2", double(kDay), 0, true);
        EXPECT_EQ(TaskRecord().SplashNum, 3);
        start("boot-2", 2.0 * double(kDay), 0, true);
        EXPECT_EQ(TaskRecord().SplashNum, 3);
        ASSERT_EQ(TaskRecord().GetDailyTaskNum(), 3);
        EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, played ? 4 : 3);
        EXPECT_EQ(TaskRecord().CurPassTaskList[0].CurNum, played ? 1 : 0);
        EXPECT_FALSE(TaskRecord().IsRefreshDue());
    }
}

// Offline after a reboot a clock a day ahead, a day on, stands as the world's: the set of the day it shows is drawn and
// counted early. At the next start the servers answer while the game runs: the world's day, which has had no set,
// counts then, as at a start that hears them, and the set shown takes the table of its place after it unless played.
// On its own day, with the clock right, the count and the day's tasks are the same play's.
TEST_F(MergePassTasks, AnAnswerDuringAStartAfterAnEarlyOfflineSetCountsTheWorldsDay) {
    // The servers tell the world's time, whatever the device's clock shows.
    double world = 0;
    network.Server = [&world](const HttpRequest&) {
        return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", int64_t(world) * 1000), ""};
    };
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "played ahead" : "not played");
        world = double(kToday);
        OpenInTheFirstBoot();
        const auto start = [this, &world](double passed, double device, bool answer) {
            Restart();
            UseTables(Rows());
            clock.BootName = "boot-2";
            clock.Boot = 1000 + passed;
            world = double(kToday) + passed;
            clock.Now = world + device;
            DataManager::Instance();
            if (answer) {
                ServerAnswers();
            }
            TaskRecord().CountReachedDays();
            TaskRecord().InitTaskList();
        };
        start(double(kDay), double(kDay), false);
        ASSERT_FALSE(WorldClock::IsServers());
        EXPECT_EQ(TaskRecord().SplashNum, 2) << "early offline, as that costs";
        if (played) {
            TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);
        }
        start(double(kDay) + 120, double(kDay), false);
        EXPECT_EQ(TaskRecord().SplashNum, 2);
        // The answer, as the game takes it while it runs.
        ServerAnswers();
        ASSERT_TRUE(WorldClock::IsServers());
        EXPECT_TRUE(TaskRecord().TakeTheServersDay());
        EXPECT_EQ(TaskRecord().SplashNum, 3) << "the world's day, told during the start";
        EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, played ? 4 : 3);
        ServerAnswers();
        EXPECT_FALSE(TaskRecord().TakeTheServersDay());
        EXPECT_EQ(TaskRecord().SplashNum, 3) << "counted once";
        start(2.0 * double(kDay), 0, true);
        EXPECT_EQ(TaskRecord().SplashNum, 3);
        ASSERT_EQ(TaskRecord().GetDailyTaskNum(), 3);
        EXPECT_EQ(TaskRecord().CurPassTaskList[0].TargetNum, played ? 4 : 3);
        EXPECT_EQ(TaskRecord().CurPassTaskList[0].CurNum, played ? 1 : 0);
        EXPECT_FALSE(TaskRecord().IsRefreshDue());
    }
}

TEST_F(MergePassTasks, ProgressCapsFinishesOnceAndRenewsLoopTasks) {
    // A first order: both order tasks move; the first that moved is shown.
    const MergePassTaskItemData* shown = TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Type, MergePassTaskType::Daily);
    // A second finishes the loop task, which comes back at the end at 0 and is the one shown.
    shown = TaskRecord().AddTaskProgress(MergePassTaskTarget::Order, 1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Type, MergePassTaskType::Loop);
    EXPECT_EQ(shown->CurNum, 2);
    EXPECT_EQ(Counts(), (std::vector<int>{2, 0, 0, 0}));
    ASSERT_EQ(TaskRecord().FinishPassTaskList.size(), 1u);
    // Spending beyond a target caps it; the finished task takes no more and is recorded once.
    TaskRecord().AddTaskProgress(MergePassTaskTarget::Coin, 500);
    TaskRecord().AddTaskProgress(MergePassTaskTarget::Coin, 500);
    EXPECT_EQ(TaskRecord().CurPassTaskList[1].CurNum, 300);
    EXPECT_EQ(TaskRecord().FinishPassTaskList.size(), 2u);
    // The finished daily task sorts after every open one.
    const std::vector<MergePassTaskItemData> sorted = TaskRecord().GetSortTaskList();
    EXPECT_EQ(sorted.back().Target, MergePassTaskTarget::Coin);
    EXPECT_EQ(TaskRecord().GetCurFinishTaskNum(), 1);
    // A target without an open task moves nothing.
    EXPECT_FALSE(TaskRecord().AddTaskProgress(MergePassTaskTarget::None, 1));
}

TEST_F(MergePassTasks, ADayPastItsEndTakesNoProgressAndTheRecordSurvivesARestart) {
    TaskRecord().AddTaskProgress(MergePassTaskTarget::Merge, 2);
    clock.Now = double(TimeUtil::Tomorrow() - 1);
    EXPECT_FALSE(TaskRecord().CurPassTaskList[2].IsOverTime());
    clock.Now = double(TimeUtil::Tomorrow() + 1);
    const int64_t end = TaskRecord().CurPassTaskList[2].EndTime;
    clock.Now = double(end + 1);
    EXPECT_TRUE(TaskRecord().CurPassTaskList[2].IsOverTime());
    EXPECT_FALSE(TaskRecord().AddTaskProgress(MergePassTaskTarget::Merge, 1));
    MergePassTaskData::Unload();
    EXPECT_EQ(TaskRecord().CurPassTaskList[2].CurNum, 2);
    EXPECT_EQ(TaskRecord().CurPassTaskList[2].EndTime, end);
}

}  // namespace
}  // namespace Game
