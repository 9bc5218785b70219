// The card album, the home pass and the merge pass, each with progress in it, through the ways a player moves the
// phone's clock: a day, a week, 19 days and a month back, each put right in one step and in two (most of the way, then
// the rest), and forward past the seasons' end and back; each online, offline until the last start, and with the time
// servers answering only after each start has settled. Every move is followed by a start, as a player's is. After each
// start the countdowns are read, and after the last the records: nothing lost, nothing paid twice, no season ended
// before its end, no second season in one window, no countdown past a season's length or below zero.

#include <gtest/gtest.h>

#include <sstream>

#include "app/data/DataManager.h"
#include "app/time/UtcTimeUtil.h"
#include "economy/wallet/BagData.h"
#include "events/album/CardHelper.h"
#include "events/album/CardPackData.h"
#include "events/homepass/PassData.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassHelper.h"
#include "events/mergepass/MergePassTaskData.h"
#include "events/pass/PassHelper.h"
#include "framework/time/ZDDateOnline.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

using namespace Game;

constexpr double kDay = 86400;
/// 2027-03-12 10:00 UTC: the album's and the home pass's window ends on 2027-03-21 16:00, the merge pass's on
/// 2027-04-04 16:00.
constexpr double kStart = 1804845600;
/// Long enough for a start to reach the home screen and run its popups' checks.
constexpr float kStartSeconds = 6;

enum class Network { Online, Offline, MidRun };

struct Row {
    std::string Name;
    /// The device clock's offset from the right time at each start; the last start always has the clock right and
    /// the servers answering.
    std::vector<double> Offsets;
    Network Net = Network::Online;
    /// The device clock passes the seasons' end before the servers are heard: the passes end there, by their rule.
    bool PastTheEnd = false;
    /// The device clock's offset from the right time when the seasons open; 0 for a clock that is right then.
    double OpensAt = 0;
};

std::vector<Row> Rows() {
    struct Path {
        std::string Name;
        std::vector<double> Offsets;
        bool PastTheEnd = false;
    };
    const std::vector<Path> paths = {
        {"DayBack", {-kDay}},
        {"DayBackInTwo", {-kDay, -3 * 3600}},
        {"WeekBack", {-7 * kDay}},
        {"WeekBackInTwo", {-7 * kDay, -kDay}},
        {"NineteenDaysBack", {-19 * kDay}},
        {"NineteenDaysBackInTwo", {-19 * kDay, -2 * kDay}},
        {"MonthBack", {-30 * kDay}},
        {"MonthBackInTwo", {-30 * kDay, -4 * kDay}},
        {"ForwardPastTheEnd", {30 * kDay}, true},
    };
    const std::pair<Network, const char*> networks[] = {
        {Network::Online, "Online"}, {Network::Offline, "Offline"}, {Network::MidRun, "ServerMidRun"}};
    std::vector<Row> rows;
    for (const auto& [net, name] : networks) {
        for (const Path& path : paths) {
            // Online, the servers answer while the game starts, before a pass asks whether its season is over.
            rows.push_back({path.Name + name, path.Offsets, net, path.PastTheEnd && net != Network::Online});
        }
    }
    // The seasons open while the clock is set back, online: the servers tell the right day, and the day's tasks are
    // the true day's, kept when the clock is put right.
    rows.push_back({"OpensTwoDaysBackOnline", {-2 * kDay}, Network::Online, false, -2 * kDay});
    rows.push_back({"OpensWeekBackOnline", {-7 * kDay}, Network::Online, false, -7 * kDay});
    return rows;
}

void Play(Driver& game, const std::string& lines) {
    std::istringstream script(lines);
    RunLines(game, script, "seasons.play", "");
}

/// What the player holds in the three seasons.
struct Seasons {
    bool AlbumOpen = false;
    int AlbumSeason = 0;
    int AlbumRound = 0;
    int Stars = 0;
    int64_t AlbumEnd = 0;
    size_t AlbumsClosed = 0;

    bool PassOpen = false;
    int PassLevel = 0;
    int Medals = 0;
    int64_t PassEnd = 0;
    std::vector<int64_t> PassesEnded;

    bool MergePassOpen = false;
    int MergePassSeason = 0;
    int Points = 0;
    int64_t MergePassEnd = 0;
    std::vector<int64_t> MergePassesEnded;
    int TaskSets = 0;
    std::vector<int> TaskProgress;
    std::vector<int> LoopProgress;

    int Coins = 0;

    static Seasons Take() {
        Seasons now;
        const CardPackData& album = CardPackData::Current();
        now.AlbumOpen = album.IsOpen;
        now.AlbumSeason = album.TriggerNum;
        now.AlbumRound = album.RoundId;
        now.Stars = album.StarNum;
        now.AlbumEnd = album.EndDate;
        now.AlbumsClosed = album.FinishCardEndTimeList.size();
        const PassData& pass = PassData::Current();
        now.PassOpen = pass.IsOpen;
        now.PassLevel = pass.GetRealPassLevel();
        now.Medals = pass.GetRealPassMedalNum();
        now.PassEnd = pass.GetEndDate();
        now.PassesEnded = pass.FinishPassEndTimeList;
        const MergePassData& merge = MergePassData::Current();
        now.MergePassOpen = merge.IsOpen;
        now.MergePassSeason = merge.TriggerNum;
        now.Points = merge.Round ? merge.Round->PassPointsNum : 0;
        now.MergePassEnd = merge.GetEndDate();
        now.MergePassesEnded = merge.FinishPassEndTimeList;
        const MergePassTaskData& tasks = MergePassTaskData::Current();
        now.TaskSets = tasks.SplashNum;
        for (const MergePassTaskItemData& task : tasks.CurPassTaskList) {
            now.TaskProgress.push_back(task.CurNum);
            if (task.Type == MergePassTaskType::Loop) {
                now.LoopProgress.push_back(task.CurNum);
            }
        }
        now.Coins = DataManager::GetBagData().GetPropCount(PropID::Gold);
        return now;
    }
};

/// The countdowns that the seasons' buttons and views show now: never more than a season lasts, and, until its end by
/// the clock that the game reads, never below zero.
void ExpectCountdownsWithinTheirSeasons(const std::string& when) {
    SCOPED_TRACE(when);
    const int64_t now = UtcTimeUtil::Now();
    const CardPackData& album = CardPackData::Current();
    if (album.IsOpen) {
        EXPECT_LE(album.GetShownSecondsLeft(), CardHelper::CardPackDuration) << "the album";
        EXPECT_EQ(album.GetShownSecondsLeft() < 0, now > album.EndDate) << "the album";
    }
    const PassData& pass = PassData::Current();
    if (pass.PassIsOpenAndActive()) {
        EXPECT_LE(pass.GetShownSecondsLeft(), PassHelper::PassDuration) << "the home pass";
        EXPECT_EQ(pass.GetShownSecondsLeft() < 0, now > pass.GetEndDate()) << "the home pass";
    }
    const MergePassData& merge = MergePassData::Current();
    if (merge.PassIsOpenAndActive()) {
        EXPECT_LE(merge.GetShownSecondsLeft(now), MergePassHelper::MergePassDuration) << "the merge pass";
        EXPECT_EQ(merge.GetShownSecondsLeft(now) < 0, now > merge.GetEndDate()) << "the merge pass";
        for (const MergePassTaskItemData& task : MergePassTaskData::Current().CurPassTaskList) {
            if (task.Type == MergePassTaskType::Daily) {
                EXPECT_LE(MergePassHelper::GetTaskShownSecondsLeft(task.EndTime), MergePassHelper::TaskDayLength)
                    << "a daily task";
            }
        }
    }
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.Name;
}

class SeasonClock : public testing::TestWithParam<Row> {};

TEST_P(SeasonClock, KeepsEverySeasonItsOwnEndAndProgress) {
    const Row& row = GetParam();
    Options options;
    options.UnixSeconds = kStart;
    Driver game(options);
    // Set back after the servers have answered: the seasons open online under the clock set back.
    game.MoveDeviceClock(row.OpensAt);
    Play(game, "merge level 10\nskip to 120\nwait 3\nevent album stars 40\nevent pass medals 60\n");
    // The day's merges and an order, which moves the loop task too.
    MergePassTaskData& tasks = MergePassTaskData::Current();
    tasks.AddTaskProgress(MergePassTaskTarget::Merge, 2);
    tasks.AddTaskProgress(MergePassTaskTarget::Order, 1);
    const Seasons before = Seasons::Take();
    ASSERT_TRUE(before.AlbumOpen && before.PassOpen && before.MergePassOpen);
    ASSERT_EQ(before.Stars, 40);
    ASSERT_EQ(before.Medals, 60);

    for (const double offset : row.Offsets) {
        game.DeviceClockBack();
        game.MoveDeviceClock(offset);
        game.HoldServers(row.Net != Network::Online);
        game.Restart();
        game.Wait(kStartSeconds);
        EXPECT_EQ(ZDDateOnline::IsUpdated(), row.Net == Network::Online);
        ExpectCountdownsWithinTheirSeasons(fmt::format("{} s off, before the servers answer", offset));
        if (row.Net == Network::MidRun) {
            game.HoldServers(false);
            game.Wait(kStartSeconds);
            ExpectCountdownsWithinTheirSeasons(fmt::format("{} s off, the servers heard", offset));
        }
    }
    const Seasons moved = Seasons::Take();
    game.DeviceClockBack();
    game.HoldServers(false);
    game.Restart();
    game.Wait(kStartSeconds);
    ASSERT_TRUE(ZDDateOnline::IsUpdated());
    ExpectCountdownsWithinTheirSeasons("put right");
    const Seasons after = Seasons::Take();

    // The album never closes on the device's clock, and its season keeps its end and what it holds.
    EXPECT_TRUE(after.AlbumOpen);
    EXPECT_EQ(after.AlbumSeason, before.AlbumSeason) << "a second album season opened in the window";
    EXPECT_EQ(after.AlbumRound, before.AlbumRound);
    EXPECT_EQ(after.Stars, 40);
    EXPECT_EQ(after.AlbumEnd, before.AlbumEnd);
    EXPECT_EQ(after.AlbumsClosed, 0u);

    if (!row.PastTheEnd) {
        EXPECT_TRUE(after.PassOpen) << "the home pass ended early";
        EXPECT_EQ(after.PassLevel, before.PassLevel);
        EXPECT_EQ(after.Medals, 60);
        EXPECT_EQ(after.PassEnd, before.PassEnd);
        EXPECT_TRUE(after.PassesEnded.empty());
        EXPECT_EQ(after.Coins, before.Coins) << "something was paid";
    } else {
        // A clock set forward past the end ends the pass by its rule, once: its rewards are paid at that end, its
        // window counts as played and never opens again, and nothing is paid a second time.
        EXPECT_FALSE(after.PassOpen) << "a second home pass season opened in the window";
        EXPECT_EQ(after.PassesEnded, std::vector<int64_t>{before.PassEnd});
        EXPECT_GT(moved.Coins, before.Coins) << "the free rewards are paid at the end";
        EXPECT_EQ(after.Coins, moved.Coins) << "paid a second time";
    }

    // The merge pass ends past its end only when its end task gets its turn, here behind the home pass's end popup.
    if (after.MergePassOpen || !row.PastTheEnd) {
        EXPECT_TRUE(after.MergePassOpen) << "the merge pass ended early";
        EXPECT_EQ(after.MergePassSeason, before.MergePassSeason) << "a second merge pass season opened in the window";
        EXPECT_EQ(after.Points, before.Points);
        EXPECT_EQ(after.MergePassEnd, before.MergePassEnd);
        EXPECT_TRUE(after.MergePassesEnded.empty());
    } else {
        EXPECT_EQ(after.MergePassSeason, before.MergePassSeason) << "a second merge pass season opened in the window";
        EXPECT_EQ(after.MergePassesEnded, std::vector<int64_t>{before.MergePassEnd});
    }
    if (row.Offsets.front() < 0) {
        // One true day, one set of tasks, with the day's merges and the loop task's order.
        EXPECT_EQ(after.TaskSets, before.TaskSets);
        EXPECT_EQ(after.TaskProgress, before.TaskProgress);
    } else {
        // A day ahead on the device is a new day for the tasks: one more set, and the loop task keeps its progress.
        EXPECT_LE(after.TaskSets, before.TaskSets + 1);
        EXPECT_EQ(after.LoopProgress, before.LoopProgress);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, SeasonClock, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& row) { return row.param.Name; });

}  // namespace
}  // namespace Playtest
