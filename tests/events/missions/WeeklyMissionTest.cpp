/*
 * Checks the game's missions against a saved player record, a small set of content tables and a
 * clock that the tests set. Launch starts the game afresh on the tables, At puts the device at a
 * local time, HearServers adds the time servers' answer, and the controller's Init then reads or
 * opens the mission, so these calls come in that order. The tests cover stage claims, notices, the
 * window in which each form runs, clocks and zones that move between starts, and boxes that must
 * be paid once. Controller and mission data are global, so a new start drops them and the mission
 * comes back from the saved record.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/data/DataManager.h"
#include "app/data/MissionProgress.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "engine/net/Http.h"
#include "events/missions/WeeklyMissionController.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "events/race/RegisterRace.h"
#include "framework/time/ZDDateOnline.h"
#include "host/headless/ScriptedHttp.h"
#include "merge/state/MergeData.h"
#include "support/DuelRules.h"
#include "support/SaveTest.h"

namespace Game::WeeklyMission {
namespace {

using enum WeeklyMissionTaskType;
using enum WeeklyMissionTaskStatus;

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
/// 2026-12-28 00:00 UTC, a Monday.
constexpr int64_t kMonday = 1798416000;

// The tables as the game ships them.
constexpr const char* kGemTargets = R"([
  {"Type": 101, "Stages": [10, 25, 45, 70]},
  {"Type": 102, "Stages": [500, 1500, 3000, 5000]},
  {"Type": 201, "Stages": [1, 3, 6, 10]},
  {"Type": 202, "Stages": [1, 2, 3, 5]},
  {"Type": 203, "Stages": [1, 2, 3, 5]},
  {"Type": 301, "Stages": [3, 7, 12, 18]},
  {"Type": 302, "Stages": [5, 15, 30, 50]},
  {"Type": 303, "Stages": [50, 150, 300, 500]},
  {"Type": 401, "Stages": [1, 3, 5, 7]},
  {"Type": 402, "Stages": [100, 300, 600, 1000]},
  {"Type": 501, "Stages": [1, 2, 4, 6]},
  {"Type": 502, "Stages": [3, 8, 15, 25]},
  {"Type": 503, "Stages": [5, 12, 22, 35]}
])";
// Each row has five targets where the gem table has four, so a puzzle task runs through five
// stages. MissionsDrawOnlyTaskTypesThatSomethingReports checks the stage counts against these
// lengths.
constexpr const char* kPuzzleTargets = R"([
  {"Type": 101, "Stages": [6, 15, 25, 38, 55]},
  {"Type": 102, "Stages": [300, 900, 1800, 2800, 4000]},
  {"Type": 201, "Stages": [1, 2, 4, 6, 8]},
  {"Type": 202, "Stages": [1, 2, 3, 4, 5]},
  {"Type": 203, "Stages": [1, 2, 3, 4, 5]},
  {"Type": 301, "Stages": [2, 5, 8, 12, 16]},
  {"Type": 302, "Stages": [3, 8, 15, 25, 40]},
  {"Type": 303, "Stages": [30, 80, 160, 260, 400]},
  {"Type": 401, "Stages": [1, 2, 4, 6, 8]},
  {"Type": 402, "Stages": [60, 160, 320, 520, 800]},
  {"Type": 501, "Stages": [1, 2, 3, 4, 6]},
  {"Type": 502, "Stages": [2, 5, 9, 14, 20]},
  {"Type": 503, "Stages": [3, 7, 12, 19, 28]}
])";
// In the rows that give props, Str lists pairs of prop id and count: row 7, "1,300,12,1,23,1",
// gives 300 of prop 1, one of prop 12 and one of prop 23. Rows 6 and 7 belong to puzzle boxes 0
// and 1, which is where the box tests get their 150 and 300 gold.
constexpr const char* kRewards = R"([
  {"Id": 1, "Str": "1,100,11,1", "CardReward": ""},
  {"Id": 2, "Str": "1,200,12,1", "CardReward": "201,1"},
  {"Id": 3, "Str": "1,300,13,1,101,1800", "CardReward": ""},
  {"Id": 4, "Str": "1,400,21,1,22,1", "CardReward": "202,1"},
  {"Id": 5, "Str": "1,1000,11,2,12,2,13,2,101,3600", "CardReward": "203,1"},
  {"Id": 105, "Str": "1,1200,11,2,12,2,13,2,101,3600", "CardReward": "203,1"},
  {"Id": 6, "Str": "1,150,11,1", "CardReward": "201,1"},
  {"Id": 7, "Str": "1,300,12,1,23,1", "CardReward": "202,1"},
  {"Id": 8, "Str": "1,800,13,2,24,1,101,3600", "CardReward": "203,1"},
  {"Id": 108, "Str": "1,1000,13,2,24,1,101,3600", "CardReward": "203,1"},
  {"Id": 201, "Str": "40,40,40,40,40", "CardReward": ""},
  {"Id": 202, "Str": "80,80,80,80,80", "CardReward": ""},
  {"Id": 203, "Str": "120,120,120,120,120", "CardReward": ""},
  {"Id": 204, "Str": "160,160,160,160,160", "CardReward": ""},
  {"Id": 205, "Str": "200,200,200,200,200", "CardReward": ""}
])";

// Builds a task without the tables, so a test can read its targets off the call. The claim flags
// must be as many as the targets, one for each stage, and both are in place before the progress is
// set.
WeeklyMissionTask TaskOf(std::vector<int> targets, int progress = 0) {
    WeeklyMissionTask task;
    task.TaskType = MergeCount;
    task.StageTargets = std::move(targets);
    task.StageClaimed.assign(task.StageTargets.size(), false);
    task.SetProgress(progress);
    return task;
}

// The fixture has launched the game once by the time a test body runs, in UTC and at level 90, but
// no mission is open yet. Data() dereferences the controller's mission, so Init or OpenWith comes
// before it.
class WeeklyMissionTest : public SaveTest {
public:
    // The loaded mission is static state that would outlive the fixture, so it is dropped here and
    // the next test does not start on it.
    ~WeeklyMissionTest() override { WeeklyMissionData::Unload(); }

protected:
    WeeklyMissionTest() { Launch(); }

    // Works as a restart too: a test may call it again, and what it saved before is still there
    // for the next Init, which MissionClockPaths relies on. The loaded mission and the controller
    // are replaced, so a pointer taken from Data() before the call must not be used after it. The
    // tables go in before InitFinished.
    void Launch(const std::string& rewards = kRewards) {
        Restart();
        WeeklyMissionData::Unload();
        UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 28, "Num": 10}])"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Game/Props.json", R"([{"Id": 1, "PropType": 5}, {"Id": 11, "PropType": 1},
                          {"Id": 12, "PropType": 1}, {"Id": 13, "PropType": 1}, {"Id": 23, "PropType": 1},
                          {"Id": 24, "PropType": 1}, {"Id": 101, "PropType": 3}])"},
                      {"Configs/Game/MissionConf1.json", kGemTargets},
                      {"Configs/Game/MissionConf2.json", kPuzzleTargets},
                      {"Configs/Game/MissionRewardConf.json", rewards},
                      {"Configs/Game/HamburgerConf.json", DuelRules()}});
        RegisterRace();
        DataManager::Instance().InitFinished();
        DataManager::CurrentUser().UnlockedLevelID = 90;
        DataManager::CurrentUser().LocalZone = 0;
        Global<WeeklyMissionController>() = WeeklyMissionController();
    }

    /// The device's clock at a local time in the given zone, which the player's record also keeps.
    void At(int64_t local, int zone = 0) {
        // Puts the phone's zone and the saved zone in step. Now is UTC, so the zone is taken off
        // the local time: Friday 00:00:01 at UTC+9 is Thursday 15:00:01 UTC. A test that needs the
        // two zones to differ sets clock.Zone itself after this call.
        clock.Zone = [zone](int64_t) { return zone * static_cast<int>(kHour); };
        clock.Now = static_cast<double>(local - zone * kHour);
        DataManager::CurrentUser().LocalZone = zone;
    }

    /// Lets the stand-in time servers answer, so that the saved zone reckons the days.
    void HearServers() {
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        // The server repeats the test's own clock, in milliseconds, so its answer confirms the
        // time set by the last At. Call this after the clock has been moved, not before.
        network.Server = [this](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", clock.Now * 1000), ""};
        };
        ZDDateOnline::UpdateServerTime();
        // Hands the answer over before this method returns, so an Init that follows already
        // reckons with the server's time.
        Http::Deliver();
    }

    Host::ScriptedHttp network;

    static WeeklyMissionController& Controller() { return WeeklyMissionController::Instance(); }
    static WeeklyMissionData& Data() { return *Controller().Data(); }

    /// A mission of the form whose tasks are the given ones.
    void OpenWith(WeeklyMissionType form, std::vector<WeeklyMissionTask> tasks) {
        // Init brings in the player's mission before OpenActivity works on it. If the day's form
        // is the one asked for, Init has opened it already and OpenActivity leaves that window's
        // mission alone. The drawn tasks are then swapped for the given ones, so that a test knows
        // its targets.
        Controller().Init();
        Controller().OpenActivity(form);
        if (form == WeeklyMissionType::Type1) {
            Data().GemData->Tasks = std::move(tasks);
        } else {
            Data().PuzzleData->Tasks = std::move(tasks);
        }
    }
};

TEST(WeeklyMissionTask, TheStagePointerMovesOnlyPastClaimedStages) {
    WeeklyMissionTask task = TaskOf({5, 10, 20, 40}, 12);
    // The stage in progress is the first one whose target is not reached: 12 passes 5 and 10 and
    // falls short of 20, which gives stage 3. The claim pointer, CurrentStage, is separate and
    // lags behind until stages are claimed.
    EXPECT_EQ(task.GetCurrentProgressStage(), 3);
    EXPECT_EQ(task.GetTaskStatus(1), CanClaim);
    EXPECT_EQ(task.GetTaskStatus(3), NotCompleted);
    EXPECT_FALSE(task.ClaimStage(3)) << "a stage that is not reached";
    EXPECT_TRUE(task.ClaimStage(1));
    EXPECT_FALSE(task.ClaimStage(1)) << "twice";
    EXPECT_EQ(task.CurrentStage, 2);
    EXPECT_EQ(task.GetTaskStatus(1), Completed);

    WeeklyMissionTask slow = TaskOf({5, 10, 20, 40}, 8);
    EXPECT_TRUE(slow.ClaimStage(1));
    EXPECT_EQ(slow.CurrentStage, 1) << "the next target is not reached yet";
    // Progress is now 9, still short of 10, yet the pointer moves on: once a stage is claimed, the
    // next added progress carries the pointer past it whether or not the new target is reached.
    slow.AddProgress(1);
    EXPECT_EQ(slow.CurrentStage, 2);

    WeeklyMissionTask locked = TaskOf({5}, 3);
    locked.UnlockStatus = WeeklyMissionTaskUnlockStatus::Locked;
    locked.AddProgress(10);
    EXPECT_EQ(locked.CurrentProgress, 3);
    EXPECT_EQ(locked.GetTaskStatus(1), NotCompleted);

    // With no stages the status reads Completed, but IsAllStagesCompleted says no, so the two
    // cannot stand in for each other.
    const WeeklyMissionTask empty;
    EXPECT_EQ(empty.GetTaskStatus(), Completed);
    EXPECT_FALSE(empty.IsAllStagesCompleted());
}

TEST_F(WeeklyMissionTest, AFreshMissionHasNothingToClaimAndAStageIsDueOnlyWhenItsTasksAreDone) {
    At(kMonday + 10 * kHour);
    Controller().Init();
    ASSERT_EQ(Data().MissionType, WeeklyMissionType::Type1);
    EXPECT_FALSE(Data().HasUnclaimedRewards());
    EXPECT_FALSE(Data().GemData->HasCupRewardCanClaim());
    // No stage has a reward due, which is told by -1 since stages count from 1.
    EXPECT_EQ(Data().GemData->GetHasTaskRewardStage(), -1);
    EXPECT_EQ(Data().GemData->GetMinIncompleteStage(), 1);
}

TEST_F(WeeklyMissionTest, AReportQueuesOneNoticeForTheHighestStageItReached) {
    At(kMonday + 10 * kHour);
    OpenWith(WeeklyMissionType::Type1, {TaskOf({5, 10, 20, 40}, 3)});
    MissionProgress::Report(MergeCount, 10);
    ASSERT_TRUE(Controller().HasTaskCompletedEvent());
    // From 3 to 13 the report passes the targets 5 and 10, so the one notice names stage 2. Its
    // Target is still 5, the target of stage 1, which has not been claimed.
    const TaskCompletedParam first = *Controller().GetNextTaskCompletedEvent();
    EXPECT_EQ(first.Stage, 2);
    EXPECT_EQ(first.OldProgress, 3);
    EXPECT_EQ(first.NewProgress, 13);
    EXPECT_EQ(first.Target, 5);

    // These two reports make 23 and then 43, reaching stage 3 at 20 and stage 4 at 40. The second
    // notice takes the place of the first, so a single read empties the queue.
    MissionProgress::Report(MergeCount, 10);
    MissionProgress::Report(MergeCount, 20);
    EXPECT_EQ(Controller().GetNextTaskCompletedEvent()->Stage, 4) << "one notice a type, the newest";
    EXPECT_FALSE(Controller().HasTaskCompletedEvent());
    MissionProgress::Report(MergeCount, 5);
    EXPECT_FALSE(Controller().HasTaskCompletedEvent()) << "past the last target nothing more completes";
    MissionProgress::Report(PassLevel, 1);
    EXPECT_EQ(Data().GemData->Tasks[0].CurrentProgress, 48) << "a type the mission lacks counts nowhere";
}

TEST_F(WeeklyMissionTest, MissionsDrawOnlyTaskTypesThatSomethingReports) {
    for (int day = 0; day < 7; ++day) {
        At(kMonday + day * kDay + 12 * kHour);
        for (const WeeklyMissionType form : {WeeklyMissionType::Type1, WeeklyMissionType::Type2}) {
            const std::vector<WeeklyMissionTask> tasks = WeeklyMissionHelper::GenerateTasks(form);
            EXPECT_EQ(tasks.size(), form == WeeklyMissionType::Type1 ? 4U : 5U);
            std::set<WeeklyMissionTaskType> types;
            for (const WeeklyMissionTask& task : tasks) {
                EXPECT_TRUE(MissionProgress::IsReported(task.TaskType)) << static_cast<int>(task.TaskType);
                EXPECT_EQ(task.StageCount(), form == WeeklyMissionType::Type1 ? 4 : 5);
                types.insert(task.TaskType);
            }
            // A set drops duplicates, so equal sizes mean that each type was drawn once. Reports
            // are matched to tasks by type, and a notice is kept per type too.
            EXPECT_EQ(types.size(), tasks.size()) << "no type twice";
        }
    }
}

TEST_F(WeeklyMissionTest, EachFormAsksForTheRaceOfItsDays) {
    using enum WeeklyMissionTaskCategory;
    using Types = std::vector<WeeklyMissionTaskType>;
    At(kMonday + 10 * kHour);
    // One level under the 21 that opens the dig and the duel, so the task types of those two must
    // stay out of the candidates below.
    MergeData::Current().MergeLevel = 20;
    const WeeklyMissionType gem = WeeklyMissionType::Type1;
    const WeeklyMissionType puzzle = WeeklyMissionType::Type2;
    // No collect event runs here, so collections are not asked for.
    EXPECT_EQ(WeeklyMissionHelper::Candidates(gem, RaceCollection), (Types{CompleteShip}));
    EXPECT_EQ(WeeklyMissionHelper::Candidates(puzzle, RaceCollection), (Types{CompleteBalloon}));
    // The dig and the duel open at merge level 21.
    EXPECT_EQ(WeeklyMissionHelper::Candidates(gem, BusinessProduction), (Types{CompleteOrder, MergeCount}));
    EXPECT_EQ(WeeklyMissionHelper::Candidates(puzzle, EnergyConsumption), (Types{ConsumeEnergy}));
    EXPECT_EQ(WeeklyMissionHelper::Candidates(gem, LevelChallenge), (Types{PassHardLevel, FirstPassLevel}));
}

// One moment and the mission that must be open at it. The offsets are in local time, so a row
// reads the same in any zone, and the test turns them into UTC.
struct WindowCase {
    int64_t local;  // seconds after Monday 00:00 in the saved zone
    int zone;
    WeeklyMissionType form;
    int64_t begin;  // in the same count
    int64_t end;
};

/// As "Fri 00:00:01 UTC+9: form 2, days 4-7".
void PrintTo(const WindowCase& row, std::ostream* out) {
    // The day number is used as an index here, so local has to lie within the week: 0 up to 604799
    // seconds.
    constexpr const char* kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const int64_t time = row.local % kDay;
    *out << fmt::format("{} {:02}:{:02}:{:02} UTC{:+}: form {}, days {}-{}", kDays[row.local / kDay], time / kHour,
                        time % kHour / 60, time % 60, row.zone, static_cast<int>(row.form), row.begin / kDay,
                        row.end / kDay);
}

class MissionWindows : public WeeklyMissionTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(MissionWindows, TheFormAndItsWindowFollowOneZoneAndEndAtMidnight) {
    const WindowCase& row = GetParam();
    At(kMonday + row.local, row.zone);
    Controller().Init();
    // Local Monday 00:00 expressed in UTC, which for UTC+9 is nine hours before kMonday. The
    // expected end is midnight itself, not the second before it as in the core's rounds.
    const int64_t zero = kMonday - row.zone * kHour;
    EXPECT_EQ(Data().MissionType, row.form);
    EXPECT_EQ(Data().BeginTime, zero + row.begin);
    EXPECT_EQ(Data().EndTime, zero + row.end);
}

// The second and fourth rows fall in the last hours of a window, one hour before Friday and two
// before Monday, so the next form opens ahead of its days. In the third it is Friday at UTC+9
// while UTC still has Thursday, and in the fourth it is already Monday in UTC, so a form reckoned
// in UTC would go wrong.
INSTANTIATE_TEST_SUITE_P(
    Days, MissionWindows,
    testing::Values(WindowCase{10 * kHour, 0, WeeklyMissionType::Type1, 0, 4 * kDay},
                    WindowCase{3 * kDay + 23 * kHour, 0, WeeklyMissionType::Type2, 4 * kDay, 7 * kDay},
                    WindowCase{4 * kDay + 1, 9, WeeklyMissionType::Type2, 4 * kDay, 7 * kDay},
                    WindowCase{6 * kDay + 22 * kHour, -5, WeeklyMissionType::Type1, 7 * kDay, 11 * kDay}));

TEST_F(WeeklyMissionTest, AChangeOfZoneCannotStretchAMission) {
    At(kMonday + 2 * kDay, 9);
    Controller().Init();
    ASSERT_EQ(Data().MissionType, WeeklyMissionType::Type1);
    // An hour after the gem mission's end in the saved zone the phone is in a zone where it is still Thursday: the
    // form of the day is reckoned in the saved zone too, so the puzzle mission follows for its three days.
    clock.Zone = [](int64_t) { return -8 * static_cast<int>(kHour); };
    // This is Thursday 16:00 UTC: Friday 01:00 in the saved zone, UTC+9, and Thursday 08:00 on the
    // phone, at UTC-8. Reckoned by the phone, the gem form would come round again.
    clock.Now = static_cast<double>(kMonday + 4 * kDay - 9 * kHour + kHour);
    HearServers();
    // With the final reward marked as taken, the finished gem mission has no claim on it left to
    // wait for.
    Data().GemData->FinalRewardClaimed = true;
    Controller().Init();
    EXPECT_EQ(Data().MissionType, WeeklyMissionType::Type2);
    EXPECT_EQ(Data().BeginTime, kMonday + 4 * kDay - 9 * kHour);
    EXPECT_EQ(Data().EndTime - Data().BeginTime, 3 * kDay);
}

TEST_F(WeeklyMissionTest, AZoneSavedFurtherWestCannotOpenTheSameWeeksFormTwice) {
    At(kMonday + 2 * kDay);
    Controller().Init();
    ASSERT_EQ(Data().MissionType, WeeklyMissionType::Type1);
    ASSERT_EQ(Data().EndTime, kMonday + 4 * kDay);
    // The player has flown eight hours west, and an event has saved the new zone: on Thursday evening there the gem
    // mission of the week is over, and the gem window of the new zone, which ends eight hours later, would be the
    // same week's once more. The puzzle mission comes instead, a little before its window.
    At(kMonday + 3 * kDay + 21 * kHour, -8);
    // The moment is Friday 05:00 UTC, five hours past the gem mission's saved end, while the gem
    // window at UTC-8 would run on until 08:00 UTC.
    HearServers();
    Controller().Init();
    EXPECT_EQ(Data().MissionType, WeeklyMissionType::Type2);
    // The window keeps to the new zone's Friday midnight, which is 08:00 UTC, so the mission is
    // open three hours before its own BeginTime.
    EXPECT_EQ(Data().BeginTime, kMonday + 4 * kDay + 8 * kHour);
    EXPECT_EQ(Data().EndTime, kMonday + 7 * kDay + 8 * kHour);
}

TEST_F(WeeklyMissionTest, AClockSetBackKeepsTheMissionsOwnEndAndShowsNoMoreThanItsWindow) {
    // Written on a Friday at 11:00: the puzzle mission of that weekend, with progress but no points.
    At(kMonday + 4 * kDay + 11 * kHour);
    OpenWith(WeeklyMissionType::Type2, {TaskOf({6, 15, 25, 38, 55}, 5)});
    const int64_t end = Data().EndTime;
    // ShownRemain caps the countdown at the form's window plus MIN_ACTIVITY_TIME, the allowance
    // for a mission that opens ahead of its days. With the clock a week back the plain remainder
    // would be 9 days 13 hours, so the cap decides what is shown.
    const int64_t window = 3 * kDay + WeeklyMissionHelper::MIN_ACTIVITY_TIME;
    EXPECT_EQ(Data().ShownRemain(Data().GetRemainTime()), 2 * kDay + 13 * kHour) << "the button's 2d 13h";
    for (const int64_t back : {7 * kDay, 56 * (7 * kDay)}) {
        SCOPED_TRACE(back);
        At(kMonday + 4 * kDay + 11 * kHour - back);
        Controller().Init();
        EXPECT_EQ(Data().EndTime, end) << "the end it opened with";
        EXPECT_EQ(Data().PuzzleData->Tasks[0].CurrentProgress, 5) << "the same mission, not one drawn anew";
        EXPECT_EQ(Data().ShownRemain(Data().GetRemainTime()), window) << "its countdown, within its window";

        At(kMonday + 4 * kDay + 11 * kHour);
        // The clock is right again, and the start made in the past must have left no mark on the
        // record: the end, the progress and the countdown are those of the first opening.
        Controller().Init();
        EXPECT_EQ(Data().EndTime, end);
        EXPECT_EQ(Data().PuzzleData->Tasks[0].CurrentProgress, 5);
        EXPECT_EQ(Data().ShownRemain(Data().GetRemainTime()), 2 * kDay + 13 * kHour);
    }
}

TEST_F(WeeklyMissionTest, AWindowThatAnEarlierVersionMovedBackGoesBackToItsOwnWeek) {
    const int64_t friday = kMonday + 4 * kDay + 11 * kHour;
    struct Save {
        const char* name;
        int64_t movedBy;  // the window, moved this far back by an earlier version's clock set back
        int64_t lastDay;  // the true day that the game last saw, from the Friday
        int64_t readAt;   // by the new version, from the Friday
        int64_t end;      // of the mission once read, from this week's Monday
    };
    const std::vector<Save> saves = {
        {"a week back, read the same Friday", 7 * kDay, 0, 0, 7 * kDay},
        {"56 weeks back, read the same Friday", 56 * (7 * kDay), 0, 0, 7 * kDay},
        {"a week back, read on Sunday", 7 * kDay, 0, 2 * kDay, 7 * kDay},
        {"last weekend's, over with a box waiting, not moved", 0, -6 * kDay, 0, 0},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.name);
        Launch();
        // The earlier version's record: the weekend's puzzle mission with a box to claim, and no time of opening.
        At(friday + save.lastDay);
        // The record is reset under the clock of lastDay, and the mission is written under the
        // Friday's, so the last true day seen can differ from the day of writing. In the last case
        // it is the Saturday before, six days back.
        DataManager::CurrentUser().ResetData();
        At(friday);
        OpenWith(WeeklyMissionType::Type2, {TaskOf({6, 15, 25, 38, 55}, 5)});
        Data().PuzzleData->Score = 600;
        // The last case has no false move, yet its window is a week back as well, because it
        // really is last weekend's. What tells it from the first case is the day last seen, and
        // its end must stay at this week's Monday.
        const int64_t shift = save.movedBy != 0 ? save.movedBy : 7 * kDay;
        Data().BeginTime -= shift;
        Data().EndTime -= shift;
        // Zero stands for a record without a time of opening, so the reader has to work out from
        // other fields whether the window was moved.
        Data().OpenTime = 0;
        Data().Save();
        // Saved first, then dropped together with the controller, so that the next Init reads the
        // altered record instead of finding the mission in memory.
        WeeklyMissionData::Unload();
        Global<WeeklyMissionController>() = WeeklyMissionController();

        At(friday + save.readAt);
        HearServers();
        Controller().Init();
        ASSERT_EQ(Data().MissionType, WeeklyMissionType::Type2);
        EXPECT_EQ(Data().EndTime, kMonday + save.end);
        EXPECT_EQ(Data().EndTime - Data().BeginTime, 3 * kDay);
        EXPECT_EQ(Data().PuzzleData->Score, 600) << "the same mission, with its progress";
        // The 2 days 13 hours hold for Friday 11:00. On Sunday at the same hour 13 hours would be
        // left, so the check is limited to the cases read on the Friday.
        if (save.movedBy != 0 && save.readAt == 0) {
            EXPECT_EQ(Data().ShownRemain(Data().GetRemainTime()), 2 * kDay + 13 * kHour) << "the button's 2d 13h";
        }
    }
}

TEST_F(WeeklyMissionTest, APuzzleMissionOpenedBeforeItsWindowCountsDownFromThen) {
    // Thursday 21:30: the gem mission's window has less than three hours left, so the puzzle mission opens now and its
    // countdown runs from now to Monday, past the 72 hours of its window.
    At(kMonday + 3 * kDay + 21 * kHour + 30 * 60);
    Controller().Init();
    ASSERT_EQ(Data().MissionType, WeeklyMissionType::Type2);
    EXPECT_EQ(Data().EndTime - Data().BeginTime, 3 * kDay);
    EXPECT_EQ(Data().ShownRemain(Data().GetRemainTime()), 3 * kDay + 2 * kHour + 30 * 60) << "the button's 3d 2h";
}

/// A start of the game on the device's clock, seconds after Monday 00:00 UTC, whether the time servers answer before
/// the mission is looked at, and the progress played in it.
struct ClockStep {
    int64_t local;
    // Heard before the mission is read. When false, Init has the device's clock alone to go by, as
    // on a start offline.
    bool servers = true;
    int played = 0;
};

// A series of starts on one saved record, and the mission that must be live after the last of
// them. The starts in between are not checked beyond having tasks.
struct ClockPath {
    const char* name;
    std::vector<ClockStep> steps;
    WeeklyMissionType form;
    int64_t begin;  // after Monday 00:00
    int progress;   // of the first task
};

void PrintTo(const ClockPath& path, std::ostream* out) {
    *out << path.name;
}

class MissionClockPaths : public WeeklyMissionTest, public testing::WithParamInterface<ClockPath> {};

// Each step is a whole start: launch, set the clock, hear the servers if the step has them, read
// the mission, play, save. What one step leaves to the next goes through the saved record, so a
// mission opened under a wrong clock has to be told apart there from the week's own.
TEST_P(MissionClockPaths, NoLaterWeeksMissionRunsOnceTheClockIsBack) {
    const ClockPath& path = GetParam();
    for (const ClockStep& step : path.steps) {
        Launch();
        At(kMonday + step.local);
        if (step.servers) {
            HearServers();
        }
        Controller().Init();
        // Fetched anew in each step, since Launch has dropped the mission of the step before. The
        // progress is then written straight into the first task, which leaves reports and their
        // notices out of this test.
        std::vector<WeeklyMissionTask>* tasks = Data().LiveTasks();
        ASSERT_TRUE(tasks && !tasks->empty());
        (*tasks)[0].CurrentProgress += step.played;
        Data().Save();
    }
    EXPECT_EQ(Data().MissionType, path.form);
    EXPECT_EQ(Data().BeginTime, kMonday + path.begin);
    EXPECT_EQ(Data().LiveTasks()->at(0).CurrentProgress, path.progress);
    // Four days is the longer of the two windows, so this bound holds for either form.
    EXPECT_LE(Data().ShownRemain(Data().GetRemainTime()), 4 * kDay + WeeklyMissionHelper::MIN_ACTIVITY_TIME);
}

constexpr int64_t kTuesday = kDay + 10 * kHour;
// Twenty hours on from here is Friday 06:00, inside the puzzle window, so the step ahead opens the
// other form and the step back must return to the gem mission.
constexpr int64_t kThursday = 3 * kDay + 10 * kHour;
constexpr int64_t kFriday = 4 * kDay + 10 * kHour;
constexpr int64_t kNextMonday = 7 * kDay + 10 * kHour;
// Added to Tuesday this lands on Thursday 10:00 of the next week, whose gem window is days 7 to
// 11. Next Monday falls in the same window, so the path that goes on to it must find the progress
// of 3 played ahead, not a new mission.
constexpr int64_t kNineDays = 9 * kDay;

// A start under a clock run ahead reads the mission before the servers answer, as the game's first screen does.
INSTANTIATE_TEST_SUITE_P(
    Moves, MissionClockPaths,
    testing::Values(ClockPath{"without a move, Friday's puzzle mission",
                              {{kTuesday, true, 5}, {kFriday}},
                              WeeklyMissionType::Type2,
                              4 * kDay,
                              0},
                    ClockPath{"nine days ahead and back: the week's mission with its progress",
                              {{kTuesday, true, 5}, {kTuesday + kNineDays, false, 3}, {kTuesday}},
                              WeeklyMissionType::Type1,
                              0,
                              5},
                    ClockPath{"nine days ahead, back, and on to Friday: the puzzle mission",
                              {{kTuesday, true, 5}, {kTuesday + kNineDays, false, 3}, {kTuesday}, {kFriday}},
                              WeeklyMissionType::Type2,
                              4 * kDay,
                              0},
                    ClockPath{
                        "nine days ahead, back, and on to that later week: its mission as it was played ahead",
                        {{kTuesday, true, 5}, {kTuesday + kNineDays, false, 3}, {kTuesday}, {kFriday}, {kNextMonday}},
                        WeeklyMissionType::Type1,
                        7 * kDay,
                        3},
                    ClockPath{"nine days ahead and back offline, then the servers: the week's mission",
                              {{kTuesday, true, 5}, {kTuesday + kNineDays, false, 3}, {kTuesday, false}, {kTuesday}},
                              WeeklyMissionType::Type1,
                              0,
                              5},
                    ClockPath{"from Thursday twenty hours ahead into Friday, and back",
                              {{kThursday, true, 5}, {kThursday + 20 * kHour, false, 3}, {kThursday}},
                              WeeklyMissionType::Type1,
                              0,
                              5},
                    ClockPath{"the first mission opened nine days ahead, then back: the week's own",
                              {{kTuesday + kNineDays, false, 3}, {kTuesday}},
                              WeeklyMissionType::Type1,
                              0,
                              0},
                    ClockPath{"a week back offline and right: the mission runs on",
                              {{kFriday, true, 5}, {kFriday - 7 * kDay, false, 1}, {kFriday}},
                              WeeklyMissionType::Type2,
                              4 * kDay,
                              6}));

TEST_F(WeeklyMissionTest, ABoxIsGrantedInItsClaimAndNeverTwice) {
    At(kMonday + 4 * kDay + kHour);
    OpenWith(WeeklyMissionType::Type2, {});
    // Enough for box 1 and too little for box 2, so both outcomes of a claim can be tried with one
    // score.
    Data().PuzzleData->Score = 1600;
    const int coins = DataManager::CurrentUser().GetBagData().GetPropCount(PropID::Gold);
    Controller().ClaimPuzzleBoxReward(1);
    EXPECT_TRUE(Data().PuzzleData->IsBoxClaimed(1));
    EXPECT_EQ(DataManager::CurrentUser().GetBagData().GetPropCount(PropID::Gold), coins + 300);
    // Taking the granted reward clears it. The same call at the end can therefore show that
    // neither the repeated claim nor the one for box 2 granted anything.
    ASSERT_TRUE(Controller().TakeGrantedBoxReward());
    Controller().ClaimPuzzleBoxReward(1);
    Controller().ClaimPuzzleBoxReward(2);
    EXPECT_EQ(DataManager::CurrentUser().GetBagData().GetPropCount(PropID::Gold), coins + 300)
        << "claimed already, and not reached";
    EXPECT_FALSE(Controller().TakeGrantedBoxReward());
}

TEST_F(WeeklyMissionTest, AWindowRunsOneMissionAndPaysEachBoxOnceEvenInARecordOfAnEarlierVersion) {
    At(kMonday + 4 * kDay + kHour);
    OpenWith(WeeklyMissionType::Type2, {});
    // Reaches box 0, whose reward row gives 150 gold.
    Data().PuzzleData->Score = 600;
    const auto coins = [] { return DataManager::CurrentUser().GetBagData().GetPropCount(PropID::Gold); };
    const int before = coins();
    Controller().ClaimPuzzleBoxReward(0);
    ASSERT_EQ(coins(), before + 150);
    // Goes up when a mission opens, so an unchanged number shows that the second OpenActivity in
    // this window opened none.
    const int joined = Data().PuzzleData->JoinNum;

    // The same window once more, as a clock moved back and forth could bring it: no second mission opens in it.
    Controller().OpenActivity(WeeklyMissionType::Type2);
    EXPECT_EQ(Data().PuzzleData->JoinNum, joined);
    EXPECT_TRUE(Data().PuzzleData->IsBoxClaimed(0));

    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "a record written before the windows were kept" : "the record read again");
        if (earlier) {
            // An empty ledger is all that a record from before the ledger has to offer, so on
            // reading it the payment must be worked out from the box's own claimed flag.
            Data().Ledger = WindowLedger();
        }
        // Saved and read back, so that the ledger under test is the one that comes out of the
        // record. The flag is cleared after this Init, not before: the record is still read with
        // box 0 claimed, which the second round depends on.
        Data().Save();
        WeeklyMissionData::Unload();
        Global<WeeklyMissionController>() = WeeklyMissionController();
        Controller().Init();
        // A box unclaimed again, as a second mission in the window would have it, pays nothing.
        Data().PuzzleData->SetBoxClaimed(0, false);
        // The claim sets the flag again but adds no gold, so what was paid is remembered apart
        // from the flag.
        Controller().ClaimPuzzleBoxReward(0);
        EXPECT_TRUE(Data().PuzzleData->IsBoxClaimed(0));
        EXPECT_EQ(coins(), before + 150);
    }
}

TEST_F(WeeklyMissionTest, AFaultyRewardRowIsAContentError) {
    // Launches again to replace the good reward table of the constructor. Three numbers make one
    // pair, 100 of prop 1, and leave prop 11 without a count, which must be logged as a fault when
    // the row is asked for.
    Launch(R"([{"Id": 1, "Str": "1,100,11"}])");
    WeeklyMissionHelper::GetGemRewards("1");
    const std::vector<std::string> faults = Log::TakeFaults();
    EXPECT_FALSE(faults.empty());
}

}  // namespace
}  // namespace Game::WeeklyMission
