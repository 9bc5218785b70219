/*
 * Checks the daily collecting event: how its loop of activities is drawn, when a round opens,
 * expires and closes, how levels raise the running activity, and what its steps pay. OpenCollect
 * draws a loop of six kinds and starts one activity, and FinishCollectActivity moves on to the
 * next kind. A level counts into MatchCollectData, and AddLevelCollect carries those counts into
 * the activities of CollectData. The clock tests play each series of game starts twice, once with
 * the device's clock right and once with it moved, and expect the same event from both.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/WorldClock.h"
#include "app/util/Cache.h"
#include "economy/wallet/PlayData.h"
#include "engine/core/Random.h"
#include "engine/net/Http.h"
#include "events/collect/CollectData.h"
#include "events/collect/CollectHelper.h"
#include "events/collect/MatchCollectData.h"
#include "events/collect/RegisterCollect.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDateOnline.h"
#include "home/tasks/MainTaskFactory.h"
#include "host/headless/ScriptedHttp.h"
#include "match3/model/board/GameData.h"
#include "support/MissionReports.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

constexpr int64_t kHour = 3600;
/// 2025-06-03 00:00 UTC, the midnight after the test clock's start.
constexpr int64_t kMidnight = 1748908800;

/// Steps of 10, 20, 40 and single targets of 30 in the first band; the other bands are told apart by their numbers.
constexpr const char* kTable = R"([
    {"Id": 1, "Step1": "30", "Step2": "31", "Step3": "32", "Reward": "1,300"},
    {"Id": 2, "Step1": "30", "Step2": "31", "Step3": "32", "Reward": "1,300"},
    {"Id": 3, "Step1": "30", "Step2": "31", "Step3": "32", "Reward": "1,300"},
    {"Id": 4, "Step1": "10,20,40", "Step2": "11,21,41", "Step3": "12,22,42", "Reward1": "1,100", "Reward2": "1,50,5,2", "Reward3_1": "1,400"},
    {"Id": 5, "Step1": "10,20,40", "Step2": "11,21,41", "Step3": "12,22,42", "Reward1": "1,100", "Reward2": "1,50,5,2", "Reward3_1": "1,400"},
    {"Id": 6, "Step1": "10,20,40", "Step2": "11,21,41", "Step3": "12,22,42", "Reward1": "1,100", "Reward2": "1,50,5,2", "Reward3_1": "1,400"},
    {"Id": 7, "Step1": "10,20,40", "Step2": "11,21,41", "Step3": "12,22,42", "Reward1": "1,100", "Reward2": "1,50,5,2", "Reward3_1": "1,400"}
])";

// Sets up a player at level 30, inside the first level band, so activities take their targets from
// Step1: 10, 20 and 40, or a single 30. The tables are in place before RegisterCollect and
// InitFinished run.
class CollectTest : public SaveTest {
protected:
    CollectTest() {
        UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 28, "Num": 10}, {"Id": 51, "Num": 20}])"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Game/CollectRewardConf.json", kTable}});
        RegisterCollect();
        DataManager::Instance().InitFinished();
        DataManager::CurrentUser().UnlockedLevelID = 30;
    }

    static CollectData& Collect() { return CollectData::Current(); }

    // The record that a level in play counts into. AddLevelCollect takes it as an argument, so a
    // test can fill it by hand instead of playing a level.
    static MatchCollectData& LevelCounts() {
        return DataManager::CurrentUser().GetPlayData().EventRecords.Get<MatchCollectData>();
    }

    // The constructor takes the targets for the player's level at that moment. Only the gathered
    // number is set here, so nothing is claimed yet and DisplayCollectNum keeps its starting
    // value.
    static CollectActivityData Activity(CollectType type, CollectTargetType target, int num) {
        CollectActivityData activity(type, target);
        activity.CurrentCollectNum = num;
        return activity;
    }
};

// Looks at each run of three neighbours, the end joined to the start: in a loop of six, position 5
// is compared with 0 and 1. The loop is played round and round, so the seam counts like any other
// place. An empty loop passes, and one of fewer than three fails, as an entry then meets itself.
bool IsRing(const std::vector<CollectTargetTypeAndType>& loop) {
    for (size_t at = 0; at < loop.size(); ++at) {
        const CollectType a = loop[at].Type;
        const CollectType b = loop[(at + 1) % loop.size()].Type;
        const CollectType c = loop[(at + 2) % loop.size()].Type;
        if (a == b || b == c || a == c) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST_F(CollectTest, EveryLoopAlternatesStepsAndTargetsAndNoThreeNeighboursShareAType) {
    for (uint64_t seed = 0; seed < 300; ++seed) {
        Random random(seed);
        for (const bool isFinishGuide : {true, false}) {
            const auto loop = CollectHelper::RandomCollectTargetTypeAndCollectType(random, isFinishGuide);
            ASSERT_EQ(loop.size(), 6u);
            EXPECT_TRUE(IsRing(loop)) << seed;
            for (size_t at = 0; at < loop.size(); ++at) {
                EXPECT_EQ(loop[at].TargetType, at % 2 == 0 ? CollectTargetType::More : CollectTargetType::Single);
                // Index 0 stands for a pair that is no kind at all, as Bomb with a single target
                // below, so a loop must never hold one.
                EXPECT_NE(CollectHelper::GetCollectNameIndex(loop[at].Type, loop[at].TargetType), 0);
            }
            // Before the guide is done the opening is fixed: three-step Red comes first, and the
            // next three-step activity is of another type.
            if (!isFinishGuide) {
                EXPECT_EQ(loop[0], (CollectTargetTypeAndType{CollectTargetType::More, CollectType::Red}));
                EXPECT_NE(loop[2].Type, CollectType::Red);
            }
        }
    }
    EXPECT_EQ(CollectHelper::GetCollectNameIndex(CollectType::Bomb, CollectTargetType::Single), 0);
    EXPECT_EQ(CollectHelper::GetCollectTargetTypeAndType(8), CollectTargetTypeAndType{});
}

TEST_F(CollectTest, AnEventOpenedInTheLastHourOfADayRunsThroughTheNextOne) {
    // One second more than an hour is left, so the round still ends at this midnight. With 3599
    // seconds left it runs to the next one, which makes about 25 hours the longest round.
    clock.Now = static_cast<double>(kMidnight - 3601);
    Collect().OpenCollect();
    EXPECT_EQ(Collect().EndTime, kMidnight);
    EXPECT_EQ(Collect().TriggerNum, 1);
    Collect().CloseCollect();
    clock.Now = static_cast<double>(kMidnight - 3599);
    Collect().OpenCollect();
    EXPECT_EQ(Collect().EndTime, kMidnight + 24 * kHour);
    EXPECT_EQ(Collect().TriggerNum, 2);
    // The first event of a player who has not seen the guide starts with the three-step red activity.
    ASSERT_EQ(Collect().CollectActivityList.size(), 1u);
    EXPECT_EQ(Collect().LoopCollectActivityList.front(), CollectHelper::MultiCollectRed);
    EXPECT_EQ(Collect().NextLoopCollectActivityIndex, 1);
    // Two rounds have been opened, but only the running one's activity waits to be shown.
    EXPECT_EQ(Collect().GetNewCollectActivityList().size(), 1u);
}

TEST_F(CollectTest, AnExpiredEventStaysOpenUntilItsReachedRewardsAreClaimed) {
    Collect().OpenCollect();
    CollectActivityData& activity = Collect().CollectActivityList.front();
    // Ten reaches the first step, so a reward is waiting, and that is what keeps the round from
    // closing after its end.
    activity.CurrentCollectNum = 10;
    // The end itself still belongs to the round; it expires one second later.
    clock.Now = static_cast<double>(Collect().EndTime);
    EXPECT_TRUE(Collect().IsActive());
    clock.Now += 1;
    EXPECT_FALSE(Collect().IsActive());
    EXPECT_TRUE(Collect().IsExpired());
    EXPECT_FALSE(Collect().CouldCloseCollect());
    activity.ClaimReward_More(1);
    EXPECT_TRUE(Collect().CouldCloseCollect());
    // A level that started while the event ran still counts after its end.
    LevelCounts().AddRedCount(5);
    Collect().AddLevelCollect(&LevelCounts());
    EXPECT_EQ(activity.CurrentCollectNum, 15);
}

/// The event under a device clock moved from the world's, whose time the servers tell.
class CollectClockTest : public CollectTest {
protected:
    static constexpr int64_t kDay = 24 * kHour;

    /// A start of the game: the device's clock `device` seconds from the world's, `passed` seconds after the first
    /// start, the servers held or answering, and the home screen's start task.
    struct Move {
        int64_t passed = 0;
        int64_t device = 0;
        bool isAnswered = true;
        /// The device's zone, in hours from UTC.
        int zone = 0;
        /// Strawberries that a level won after the start gathers, where the event runs.
        int gathered = 0;
    };

    /// What the day's event is: its window, whether it runs, its end, its loop and its activities with their targets
    /// and what they gathered.
    struct Day {
        int64_t Window = 0;
        bool IsOpen = false;
        int64_t End = 0;
        std::vector<int> Loop;
        std::vector<std::tuple<int, int, int>> Activities;
        /// What its countdowns show.
        int64_t Left = 0;
        bool operator==(const Day&) const = default;
    };

    CollectClockTest() {
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        // The server tells the world's time in milliseconds, worked out at each request, and never
        // the device's clock. A moved device can thus be told from a right one.
        network.Server = [this](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", int64_t(World()) * 1000), ""};
        };
    }

    /// The boot clock runs with the world's time.
    double World() const { return clock.Boot.value_or(clock.Now); }

    // The order is that of a real start: the clocks are set first, because the server's answer is
    // made from them, then the answer is delivered, the world clock raised, the settled hook run
    // and the home task asked. Without an answer no request is sent either, so the game has only
    // what it knew before.
    void Start(const Move& move, double first) {
        clock.Boot = first + double(move.passed);
        clock.Now = *clock.Boot + double(move.device);
        clock.Zone = [hours = move.zone](int64_t) { return hours * 3600; };
        if (move.isAnswered) {
            ZDDateOnline::UpdateServerTime();
            Http::Deliver();
        }
        WorldClock::Raise();
        bool save = false;
        DataHooks::Instance().Settled.Run(save);
        for (const MainTask& task : MainTaskFactory::Registered()) {
            if (task.TaskType == EMainTaskType::CollectStart) {
                // The answer is dropped, as the check is run for what it does to the event. Start
                // never calls OpenCollect itself, so a round can only open through the hooks and
                // this task.
                task.IsEnable();
            }
        }
        if (move.gathered > 0 && Collect().IsActive()) {
            // The counts are emptied first, so that a level adds its own strawberries and not
            // those of a level before it.
            LevelCounts().ResetMatchCollectData();
            LevelCounts().AddRedCount(move.gathered);
            Collect().AddLevelCollect(&LevelCounts());
        }
    }

    static Day Read() {
        Day day{Collect().Window, Collect().IsOpen, Collect().EndTime, Collect().LoopCollectActivityList, {}};
        for (const CollectActivityData& activity : Collect().CollectActivityList) {
            // Each activity is kept as its kind, its target and its count, so that two runs can be
            // compared without sharing objects.
            day.Activities.emplace_back(
                CollectHelper::GetCollectNameIndex(activity.collectType, activity.collectTargetType),
                activity.GetCollectTarget(), activity.CurrentCollectNum);
        }
        day.Left = Collect().GetShownLeft();
        return day;
    }

    Host::ScriptedHttp network;
};

// Each path ends with the device's clock right, and the event is then what the same starts without the moves have:
// the day window's own round, with its own end and loop, whatever the clock did on the way. A zone moves the day's
// midnight, and so its window and end, but not its round and loop.
TEST_F(CollectClockTest, TheDaysEventIsTheSameWhateverTheClockDidOnTheWay) {
    struct Path {
        const char* what;
        std::vector<Move> moves;
    };
    // The first start is at noon UTC, so 10 and a half hours on is 22:30. A clock 84 and a half
    // hours back shows 23:30 at the world's noon, which puts the device in the last hour of its
    // day while the world has 12 hours left.
    const Path paths[] = {
        {"a day ahead, a day on, and right: the day's round opened on the later day ends with its own",
         {{kDay, kDay}, {kDay, 0}}},
        {"a month ahead, three days on, and right", {{3 * kDay, 30 * kDay}, {3 * kDay, 0}}},
        {"three days on with the clock a day back, then right: the round opened behind ends with its own day",
         {{3 * kDay, -kDay}, {3 * kDay, 0}}},
        {"a day on with the clock a day back, then right", {{kDay, -kDay}, {kDay, 0}}},
        {"a day on with the clock a day back, a level won, then right: the level counts in the day's own round",
         {{kDay, -kDay, true, 0, 6}, {kDay, 0}}},
        {"a day on with the clock two days back, then one day back and a level won, then right: the day's round "
         "opened further back runs on with the level to its own day's end",
         {{kDay, -2 * kDay}, {kDay, -kDay, true, 0, 6}, {kDay + kHour, 0}}},
        {"a day on with the clock a day ahead, then a day later right: the round of the day gone by runs no more",
         {{kDay, kDay}, {2 * kDay, 0}}},
        {"a day back and right, the same day", {{0, -kDay}, {kHour, 0}}},
        {"a day on with the clock three and a half days back, in the last hour of the device's day while the world's "
         "has hours to run, then right: the round ends with the world's day, and the next day opens its own",
         {{kDay, -85 * kHour + kHour / 2}, {kDay + kHour, 0}, {2 * kDay, 0}}},
        {"a day on at 22:30 with the clock an hour ahead, in the last hour of the device's day while the world's has "
         "hours to run, then right: the round ends with the world's day, and the next day opens its own",
         {{kDay + 10 * kHour + kHour / 2, kHour}, {kDay + 11 * kHour, 0}, {2 * kDay + kHour, 0}}},
        {"the same, with the clock just right: the countdown shows the world's hour left of the day",
         {{kDay + 10 * kHour + kHour / 2, kHour}, {kDay + 11 * kHour, 0}}},
        {"a day on at 23:30 with the clock an hour back, in the last hour of the world's day, then right: the round "
         "runs through the next day as well, as one opened then with the clock right",
         {{kDay + 11 * kHour + kHour / 2, -kHour}, {kDay + 11 * kHour + 3 * kHour / 4, 0}, {2 * kDay + kHour, 0}}},
        {"a day on with the clock two days back, then half the way right: the round keeps its day past the earlier "
         "midnight",
         {{kDay, -2 * kDay}, {kDay + kHour, -kDay}, {kDay + 2 * kHour, 0}}},
        {"offline two days ahead opens a later day's round; the servers answer with the clock right, and the next day "
         "opens its own",
         {{0, 2 * kDay, false}, {kHour, 0}, {kDay, 0}}},
        {"an hour back in the zone 11 hours behind, where the world's day began later",
         {{0, -kHour, true, -11}, {kHour, 0, true, -11}}},
        {"a day on in the zone 5 hours ahead: the next day's event draws the day's loop", {{kDay, 0, true, 5}}},
        {"a day on with the clock a day back in the zone 5 hours ahead, a level won, then right at home: the round of "
         "that zone's day runs on with the level",
         {{kDay, -kDay, true, 5, 6}, {kDay + kHour, 0}}},
    };
    const double first = clock.Now;
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        // The yardstick: the same starts at the same world times with the same levels won, but
        // with the clock right, the servers answering and the zone at UTC.
        std::vector<Move> still = path.moves;
        bool isZoned = false;
        for (Move& move : still) {
            isZoned = isZoned || move.zone != 0;
            move.device = 0;
            move.isAnswered = true;
            move.zone = 0;
        }
        Day days[2];
        // The right run goes first and fills days[0], the moved run fills days[1].
        for (const bool isMoved : {false, true}) {
            // Each run begins as a new player: the stored files go, the game restarts, and the
            // fixture's tables, registration and level are set up again, since the restart comes
            // after the constructor did so.
            files.Contents.clear();
            Restart();
            UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 28, "Num": 10}, {"Id": 51, "Num": 20}])"},
                          {"Configs/Game/BuildUnlockConf.json", "[]"},
                          {"Configs/Game/CollectRewardConf.json", kTable}});
            RegisterCollect();
            DataManager::Instance().InitFinished();
            DataManager::CurrentUser().UnlockedLevelID = 30;
            clock.Boot.reset();
            clock.Now = first;
            // The opening start has the clock right in both runs. It takes the first move's answer
            // flag, so a path that begins offline has not heard the server's time beforehand.
            Start({.isAnswered = isMoved ? path.moves.front().isAnswered : true}, first);
            ASSERT_TRUE(Collect().IsOpen);
            for (const Move& move : isMoved ? path.moves : still) {
                Start(move, first);
                // Checked after each start and not just at the last, so a wrong countdown on the
                // way shows as well. A round opened with the clock right lasts about 25 hours at
                // most, so two days is a loose upper bound.
                const int64_t left = Collect().GetShownLeft();
                if (Collect().IsActive()) {
                    EXPECT_GT(left, 0) << "at " << move.passed << ", " << move.device;
                    EXPECT_LE(left, 2 * kDay) << "at " << move.passed << ", " << move.device;
                }
            }
            days[isMoved] = Read();
        }
        EXPECT_EQ(days[1].IsOpen, days[0].IsOpen);
        // A zone shifts midnight and with it the window, the end and the time left, so these are
        // compared only in paths that stay at UTC. The loop and the activities must agree in any
        // zone.
        if (!isZoned) {
            EXPECT_EQ(days[1].Window, days[0].Window);
            EXPECT_EQ(days[1].End, days[0].End);
            EXPECT_EQ(days[1].Left, days[0].Left);
        }
        EXPECT_EQ(days[1].Loop, days[0].Loop);
        EXPECT_EQ(days[1].Activities, days[0].Activities);
    }
}

TEST_F(CollectTest, FinishingAnActivityStartsTheNextKindRoundTheLoop) {
    Collect().OpenCollect();
    const std::vector<int> loop = Collect().LoopCollectActivityList;
    // Takes out the entry of the first activity, so that the check at the end sees only what the
    // seven rounds below started.
    Collect().ClearNewCollectActivityList();
    for (int round = 1; round <= 7; ++round) {
        // Taken anew in each round, because finishing an activity replaces the one at the front.
        // Seven rounds go past the seam: the sixth starts loop[0] again and sets the next index to
        // 1.
        CollectActivityData* running = &Collect().CollectActivityList.front();
        Collect().FinishCollectActivity(running);
        ASSERT_EQ(Collect().CollectActivityList.size(), 1u);
        const CollectActivityData& next = Collect().CollectActivityList.front();
        EXPECT_EQ(CollectHelper::GetCollectNameIndex(next.collectType, next.collectTargetType), loop[round % 6]);
        EXPECT_EQ(Collect().NextLoopCollectActivityIndex, (round + 1) % 6);
        EXPECT_TRUE(Collect().IsLastCollectActivity(&next));
    }
    // What has been started and not shown yet: only what still runs.
    for (const CollectActivityData* shown : Collect().GetNewCollectActivityList()) {
        EXPECT_EQ(shown, &Collect().CollectActivityList.front());
    }
}

TEST_F(CollectTest, ANewRoundEndsTheActivitiesOfTheOneBefore) {
    Collect().OpenCollect();
    // Copied before the round is closed, since the list it is read from is filled anew by the next
    // opening.
    const CollectType yesterday = Collect().CollectActivityList.front().collectType;
    std::vector<CollectType> finished;
    struct Ears : Trackable {
    } const ears;
    // The listener belongs to ears, which lets it be removed before the local list that it writes
    // to goes away. The message must carry a CollectType, or the cast throws.
    ZDEventCenter::Instance().AddListener(DataConstant::CollectActivityFinish, Bind(&ears, [&](const std::any& type) {
                                              finished.push_back(std::any_cast<CollectType>(type));
                                          }));
    Collect().CloseCollect();
    Collect().OpenCollect();
    ZDEventCenter::Instance().RemoveListeners(ears);
    // Exactly one message is expected over the closing and the opening together; a second one
    // would make the list longer and fail here too.
    EXPECT_EQ(finished, std::vector{yesterday}) << "its home button would stay, and open nothing";
    ASSERT_EQ(Collect().CollectActivityList.size(), 1u);
}

TEST_F(CollectTest, EachFinishedActivityCountsOnceForTheWeeklyMissions) {
    EXPECT_TRUE(WeeklyMission::MissionProgress::IsReported(MissionReports::Type::CompleteCollection));
    Collect().OpenCollect();
    // Made after the opening, so that the count below starts with the finish alone.
    const MissionReports reports;
    CollectActivityData* running = &Collect().CollectActivityList.front();
    Collect().FinishCollectActivity(running);
    EXPECT_EQ(reports.Of(MissionReports::Type::CompleteCollection), 1);
    // The kind of the activity just finished, but as an object outside the list. The event now
    // runs the next kind in the loop.
    const CollectActivityData gone = Activity(CollectType::Red, CollectTargetType::More, 0);
    Collect().FinishCollectActivity(&gone);
    EXPECT_EQ(reports.Of(MissionReports::Type::CompleteCollection), 1) << "one that is not running finishes nothing";
}

TEST_F(CollectTest, ALevelsCountRaisesTheActivityUpToItsLastTarget) {
    // With targets 10, 20 and 40, a count of 35 has passed two steps. Adding 20 would make 55, but
    // the count stops at the last target, 40, and further levels change nothing.
    CollectActivityData steps = Activity(CollectType::Red, CollectTargetType::More, 35);
    EXPECT_EQ(steps.GetCurrentCollectLv(), 2);
    steps.AddLevelCollect(20);
    EXPECT_EQ(steps.CurrentCollectNum, 40);
    EXPECT_EQ(steps.GetCurrentCollectLv(), 3);
    steps.AddLevelCollect(20);
    EXPECT_EQ(steps.CurrentCollectNum, 40);
    // All three steps are reached and unclaimed, while the display still stands at its start and
    // so shows none of them waiting.
    EXPECT_EQ(steps.GetWaitToGetRewardNum(), 3);
    EXPECT_EQ(steps.GetDisplayWaitToGetRewardNum(), 0);

    CollectActivityData single = Activity(CollectType::Top, CollectTargetType::Single, 0);
    single.AddLevelCollect(45);
    EXPECT_EQ(single.CurrentCollectNum, 30);
    EXPECT_EQ(single.GetCurrentCollectLv(), 1);
    EXPECT_TRUE(single.HaveRemainReward());
}

TEST_F(CollectTest, TheTargetsFollowThePlayersLevelBand) {
    // The bands are below 100, 100 to 299, and from 300 on, with first steps 10, 11 and 12. A new
    // activity is built for each level, because the targets are taken when it is made.
    for (const auto& [level, first] : {std::pair{99, 10}, {100, 11}, {299, 11}, {300, 12}}) {
        DataManager::CurrentUser().UnlockedLevelID = level;
        EXPECT_EQ(CollectActivityData(CollectType::Bomb, CollectTargetType::More).GetCollectTarget_More_1(), first);
    }
}

TEST_F(CollectTest, ProgressIsMeasuredAgainstTheStepThatTheDisplayHasNotReached) {
    CollectActivityData steps = Activity(CollectType::Rainbow, CollectTargetType::More, 25);
    // The display has reached step 10, so both bars measure against the next one, 20: shown 10 /
    // 20 = 0.5, and the real 25 is held at 1. At 15 the real bar is 15 / 20 = 0.75, and no further
    // step is passed, so no claim view is needed.
    steps.DisplayCollectNum = 10;
    EXPECT_FLOAT_EQ(steps.GetDisplayCollectProgress(), 0.5f);
    EXPECT_FLOAT_EQ(steps.GetRealCollectProgress(), 1.f);
    EXPECT_TRUE(steps.IsNeedPopViewCliamReward());
    steps.CurrentCollectNum = 15;
    EXPECT_FLOAT_EQ(steps.GetRealCollectProgress(), 0.75f);
    EXPECT_FALSE(steps.IsNeedPopViewCliamReward());

    // A kind without targets (a missing row) reads 0 everywhere, and gathers nothing.
    CollectActivityData none;
    none.collectTargetType = CollectTargetType::More;
    none.AddLevelCollect(5);
    EXPECT_EQ(none.CurrentCollectNum, 0);
    EXPECT_FLOAT_EQ(none.GetDisplayCollectProgress(), 0.f);
    EXPECT_FLOAT_EQ(none.GetRealCollectProgress(), 0.f);
    none.collectTargetType = CollectTargetType::Single;
    EXPECT_FLOAT_EQ(none.GetRealCollectProgress(), 0.f);
    EXPECT_FALSE(none.HaveRemainReward());
}

TEST_F(CollectTest, TheRemainingStepsPayTheirRewardsSummedByProp) {
    CollectActivityData steps = Activity(CollectType::Red, CollectTargetType::More, 20);
    // At 20 the first two steps are reached. Their rewards 1,100 and 1,50,5,2 are merged by prop:
    // 100 + 50 = 150 of prop 1, and 2 of prop 5. The third step needs 40 and stays unpaid and
    // unclaimed.
    EXPECT_EQ(steps.GetAllRemainReward_More(), (std::vector<int>{1, 150, 5, 2}));
    steps.ClaimAllReward_More();
    EXPECT_TRUE(steps.IsGetReward_More(1));
    EXPECT_TRUE(steps.IsGetReward_More(2));
    EXPECT_FALSE(steps.IsGetReward_More(3));
    EXPECT_TRUE(steps.GetAllRemainReward_More().empty());
}

TEST_F(CollectTest, TheLevelCountsOnlyTheRunningTypesWhileItIsPlayed) {
    Collect().OpenCollect();
    // The list is set before the level starts counting, since the running types decide what is
    // counted.
    Collect().CollectActivityList = {Activity(CollectType::Red, CollectTargetType::More, 0)};
    GameData level(Game::Level(1));
    level.StartCollectCounting();
    EXPECT_TRUE(Cache::Instance().IsCollect);
    level.Status = GameStatus::Playing;
    level.AddCollectCount(MatchCollectType::Red, 2);
    // No Bomb activity runs, so these 10 are dropped. Red gets 2 from play and 4 moves * 3 = 12
    // from the moves left, 14 in all.
    level.AddCollectCount(MatchCollectType::Bomb, 10);
    level.RemainMovesToCollect(4);
    EXPECT_EQ(LevelCounts().RedCount, 14);
    EXPECT_EQ(LevelCounts().BombValue, 0);
    // Once the status has left Playing the counts stand still, so effects after the win add
    // nothing.
    level.Status = GameStatus::BonusEffect;
    level.AddCollectCount(MatchCollectType::Red, 5);
    EXPECT_EQ(LevelCounts().RedCount, 14);
    EXPECT_EQ(Collect().GetDetainmentCollectType(), CollectType::Red);
    EXPECT_EQ(Collect().GetDetainmentCollectNum(), 14);

    // Every type runs: each move left is worth 3 red, 2 bomb, 1 top and 5 rainbow.
    Collect().CollectActivityList = {Activity(CollectType::Red, CollectTargetType::More, 0),
                                     Activity(CollectType::Bomb, CollectTargetType::More, 0),
                                     Activity(CollectType::Top, CollectTargetType::Single, 0),
                                     Activity(CollectType::Rainbow, CollectTargetType::Single, 0)};
    GameData next(Game::Level(1));
    // Starting a level empties the counts of the one before: Red ends at 4 * 3 = 12 and not at 14
    // + 12 = 26.
    next.StartCollectCounting();
    next.Status = GameStatus::Playing;
    next.RemainMovesToCollect(4);
    EXPECT_EQ(LevelCounts().GetCollectNum(CollectType::Red), 12);
    EXPECT_EQ(LevelCounts().GetCollectNum(CollectType::Bomb), 8);
    EXPECT_EQ(LevelCounts().GetCollectNum(CollectType::Top), 4);
    EXPECT_EQ(LevelCounts().GetCollectNum(CollectType::Rainbow), 20);

    // A level started after the event's end counts nothing.
    clock.Now = static_cast<double>(Collect().EndTime + 1);
    GameData late(Game::Level(1));
    late.StartCollectCounting();
    late.Status = GameStatus::Playing;
    late.AddCollectCount(MatchCollectType::Red, 3);
    // The 12 of the level before are gone as well, so nothing old could be paid into an event that
    // is over.
    EXPECT_EQ(LevelCounts().RedCount, 0);
    EXPECT_FALSE(Collect().IsShowCollectDetainment());
}

TEST_F(CollectTest, TheRecordsKeepTheirKeys) {
    MatchCollectData counts;
    counts.BombValue = 12;
    ZDEncoder coder;
    counts.EncodeWithCoder(coder);
    EXPECT_EQ(coder.Text(), R"({"2":12})");

    // The record goes through text and back into a fresh object, so what is checked below has
    // really been written and read, the targets included.
    Collect().OpenCollect();
    Collect().CollectActivityList.front().CurrentCollectNum = 7;
    ZDEncoder saved;
    Collect().EncodeWithCoder(saved);
    // Kept in a variable of its own, so that the parsed text is still there while the decoder
    // reads from it.
    const JsonData json = *JsonData::Parse(saved.Text());
    CollectData loaded;
    loaded.InitWithCoder(ZDDecoder(json));
    EXPECT_TRUE(loaded.IsOpen);
    EXPECT_EQ(loaded.EndTime, Collect().EndTime);
    EXPECT_EQ(loaded.LoopCollectActivityList, Collect().LoopCollectActivityList);
    ASSERT_EQ(loaded.CollectActivityList.size(), 1u);
    EXPECT_EQ(loaded.CollectActivityList.front().CurrentCollectNum, 7);
    EXPECT_EQ(loaded.CollectActivityList.front().collectTarget, (std::vector<int>{10, 20, 40}));
    // What was started but not shown is not saved.
    EXPECT_TRUE(loaded.NewCollectActivityList.empty());
}

}  // namespace Game
