// The rounds of the collect event, the pool party, the weekend deal, the special pack, the energy gift, the spring
// sale, the air drop and the weekly mission, each opened with progress in it on a Friday morning, against a device
// clock that its player sets back and puts right again, online, offline and with the time servers answering in the
// middle of it. After each start of the game every round is read: it keeps its opening, its own end and its progress,
// no second round opens in its window, and its countdown never shows more than the round lasts, nor less than nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/SceneType.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "economy/festival/Festival.h"
#include "economy/festival/FestivalDisplay.h"
#include "economy/festival/FestivalRecords.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "economy/offers/special/SpecialOfferData.h"
#include "economy/offers/special/SpecialPackViews.h"
#include "economy/offers/weekend/WeekendGiftData.h"
#include "economy/offers/weekend/WeekendGiftViews.h"
#include "economy/shop/OfferCountdown.h"
#include "economy/wallet/BagData.h"
#include "events/airdrop/AirDropData.h"
#include "events/collect/CollectData.h"
#include "events/missions/WeeklyMissionController.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "events/poolparty/PoolPartyData.h"
#include "framework/time/ZDDateOnline.h"
#include "home/tasks/MainTaskFactory.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {
namespace {

using WeeklyMission::WeeklyMissionController;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
/// Friday 6 March 2026, 10:00 in the device's zone, UTC: inside the spring sale's window.
constexpr int64_t kFriday = 1772791200;
/// Each start of the game comes a minute after the last.
constexpr double kBetweenStarts = 60;

enum class Network {
    /// The time servers never answer: the servers' clock is the device's.
    Offline,
    /// They answered as the game started, before the clock was moved.
    Online,
    /// They answer only at the second start, while the clock is still moved.
    BackMidRun,
};

/// The device's clock at each start after the first, in seconds ahead of the world's.
struct ClockPath {
    const char* What;
    std::vector<int64_t> Aheads;
    /// Forward past every round's end: the rounds end by their own rules, and the next may open.
    bool IsForward = false;
};

const ClockPath kPaths[] = {
    {"a day back, put right", {-kDay, 0}},
    {"a day back, then five hours back, then right", {-kDay, -5 * kHour, 0}},
    {"a week back, put right", {-7 * kDay, 0}},
    {"a week back, then a day back, then right", {-7 * kDay, -kDay, 0}},
    {"19 days back, put right", {-19 * kDay, 0}},
    {"19 days back, then two days back, then right", {-19 * kDay, -2 * kDay, 0}},
    {"a month back, put right", {-30 * kDay, 0}},
    {"a month back, then three days back, then right", {-30 * kDay, -3 * kDay, 0}},
    {"a month back, then an hour back, then right", {-30 * kDay, -kHour, 0}},
    {"eight days forward, past every end, then right", {8 * kDay, 0}, true},
};

void PrintTo(const ClockPath& path, std::ostream* out) {
    *out << path.What;
}

/// A round as the sweep reads it.
struct Reading {
    /// What tells one round from the next: its opening, or the end it opened with where it keeps no opening.
    int64_t Round = 0;
    bool IsOpen = false;
    int64_t End = 0;
    std::string Progress;
    /// What its countdowns show now, and the longest that the round lasts.
    int64_t Shown = 0;
    int64_t Length = 0;
};

/// A timed event, opened at the world's present with progress in it.
struct TimedRound {
    const char* Name;
    std::function<void()> Open;
    /// What a start of the game and the home screen's first visit do with it, besides the hooks every start runs.
    std::function<void()> Start;
    std::function<Reading()> Read;
};

/// The countdown of an offer's display, which ends the offer as a display does once its time is up.
int64_t Displayed(const OfferEnd& end) {
    OfferCountdown countdown;
    countdown.Bind(end, nullptr);
    const int64_t remaining = countdown.Remaining();
    if (remaining < 0 && end.Finish) {
        end.Finish();
    }
    return remaining;
}

void AskTask(EMainTaskType type) {
    for (const MainTask& task : MainTaskFactory::Registered()) {
        if (task.TaskType == type && task.IsEnable) {
            task.IsEnable();
        }
    }
}

const Festival& Spring() {
    return *FindFestival("Spring");
}

WeeklyMission::WeeklyMissionData& Mission() {
    return *WeeklyMissionController::Instance().Data();
}

std::vector<TimedRound> Rounds() {
    return {
        {.Name = "collect",
         .Open =
             [] {
                 CollectData& collect = CollectData::Current();
                 collect.IsOpen = false;
                 collect.IsFinishGuide = true;
                 collect.OpenCollect();
                 // Short of its first target, so that nothing is left to claim when its day ends.
                 collect.CollectActivityList.front() = CollectActivityData(CollectType::Red, CollectTargetType::More);
                 collect.CollectActivityList.front().CurrentCollectNum = 10;
                 collect.CollectActivityList.front().SynDisplayCollectNum();
             },
         .Start =
             [] {
                 AskTask(EMainTaskType::CollectReward);
                 AskTask(EMainTaskType::CollectStart);
             },
         .Read =
             [] {
                 const CollectData& collect = CollectData::Current();
                 const CollectActivityData& activity = collect.CollectActivityList.front();
                 return Reading{collect.BeginTime,
                                collect.IsOpen,
                                collect.EndTime,
                                fmt::format("{} of {}", activity.CurrentCollectNum, activity.GetCollectTarget()),
                                collect.GetShownLeft(),
                                collect.EndTime - collect.BeginTime};
             }},
        {.Name = "pool party",
         .Open =
             [] {
                 PoolPartyData& party = PoolPartyData::Current();
                 party = PoolPartyData();
                 party.OpenPoolParty();
                 party.AddLevel();
                 party.AddLevel();
             },
         .Start = [] { PoolPartyHelper::OpenOrClose(); },
         .Read =
             [] {
                 const PoolPartyData& party = PoolPartyData::Current();
                 return Reading{party.BeginTime,      party.IsOpen,
                                party.EndTime,        fmt::format("rung {}", party.Level),
                                party.GetShownLeft(), party.EndTime - party.BeginTime};
             }},
        {.Name = "weekend deal",
         .Open =
             [] {
                 SpecialOfferData::Current().IsOpenCakePack = false;
                 WeekendGiftData& deal = WeekendGiftData::Current();
                 deal.IsOpen = false;
                 deal.BeginTime = 0;
                 deal.OpenWeekendGift();
             },
         .Start = [] { AskTask(EMainTaskType::WeekendGiftBag); },
         .Read =
             [] {
                 const WeekendGiftData& deal = WeekendGiftData::Current();
                 const int64_t shown = Displayed(WeekendGiftEnd());
                 return Reading{deal.BeginTime, deal.IsOpen,
                                deal.EndTime,   fmt::format("tier {}", deal.NormalGiftLevel),
                                shown,          deal.EndTime - deal.BeginTime};
             }},
        {.Name = "special pack",
         .Open =
             [] {
                 SpecialOfferData& pack = SpecialOfferData::Current();
                 pack = SpecialOfferData();
                 pack.OpenSpecialPack();
             },
         .Start = [] { AskTask(EMainTaskType::SpecialPack); },
         .Read =
             [] {
                 const SpecialOfferData& pack = SpecialOfferData::Current();
                 const int64_t shown = Displayed(SpecialPackEnd());
                 return Reading{pack.CakeFinishTime,
                                pack.IsOpenCakePack,
                                pack.CakeFinishTime,
                                fmt::format("cake {}", pack.CakeLevel),
                                shown,
                                SpecialOfferData::kPackSeconds};
             }},
        {.Name = "energy gift",
         .Open =
             [] {
                 EnergyGiftData& gift = EnergyGiftData::Current();
                 gift = EnergyGiftData();
                 gift.OpenEnergyGift();
             },
         .Start = [] {},
         .Read =
             [] {
                 const EnergyGiftData& gift = EnergyGiftData::Current();
                 return Reading{gift.EndDate, gift.IsInEnergyGift(), gift.EndDate,
                                "",           gift.GetShownLeft(),   EnergyGiftData::kOfferSeconds};
             }},
        {.Name = "spring sale",
         .Open =
             [] {
                 for (const Festival& festival : FestivalTable()) {
                     FestivalRecord(festival).IsInGiftTime = false;
                 }
                 FestivalGiftData& sale = FestivalRecord(Spring());
                 sale.IsJoin = false;
                 sale.OpenFestivalGift();
             },
         .Start = [] { AskTask(EMainTaskType::SpringGift); },
         .Read =
             [] {
                 const FestivalGiftData& sale = FestivalRecord(Spring());
                 const int64_t shown = Displayed(FestivalEnd(Spring()));
                 return Reading{sale.BeginDate, sale.IsInGiftTime,
                                sale.EndDate,   fmt::format("tier {}", sale.GiftLevel),
                                shown,          FestivalGiftData::kSaleSeconds};
             }},
        {.Name = "air drop",
         .Open =
             [] {
                 AirDropData& drop = AirDropData::Current();
                 drop.IsOpen = false;
                 drop.OpenAirDrop();
                 drop.AddGasolineAndHasRewardToClaim(30);
             },
         // A visit to the board, whose end task closes a run that is over.
         .Start =
             [] {
                 AirDropData& drop = AirDropData::Current();
                 if (drop.CouldCloseAirDrop()) {
                     drop.CloseAirDrop();
                 }
             },
         .Read =
             [] {
                 const AirDropData& drop = AirDropData::Current();
                 return Reading{drop.BeginDate,      drop.IsOpen,
                                drop.EndDate,        fmt::format("{} gasoline", drop.CurrentGasoline),
                                drop.GetShownLeft(), drop.EndDate - drop.BeginDate};
             }},
        {.Name = "weekly mission",
         .Open =
             [] {
                 WeeklyMissionController& missions = WeeklyMissionController::Instance();
                 missions.Init();
                 missions.OpenActivity(WeeklyMission::WeeklyMissionHelper::GetCurrentMissionType());
                 // Progress, but no points: short of the first stage.
                 WeeklyMission::WeeklyMissionTask& task = Mission().PuzzleData->Tasks.front();
                 task.CurrentProgress = std::max(0, task.GetTaskTarget(1) - 1);
             },
         .Start = [] { WeeklyMissionController::Instance().Init(); },
         .Read =
             [] {
                 const WeeklyMission::WeeklyMissionData& mission = Mission();
                 const int progress = mission.PuzzleData ? mission.PuzzleData->Tasks.front().CurrentProgress : -1;
                 return Reading{
                     mission.BeginTime,
                     mission.IsOpen && mission.GetRemainTime() > 0,
                     mission.EndTime,
                     fmt::format("type {} task 1 at {}", static_cast<int>(mission.MissionType), progress),
                     mission.ShownRemain(mission.EndTime - UtcTimeUtil::Now()),
                     mission.EndTime - mission.BeginTime + WeeklyMission::WeeklyMissionHelper::MIN_ACTIVITY_TIME};
             }},
    };
}

std::string NameOf(const testing::TestParamInfo<std::tuple<ClockPath, Network>>& info) {
    const auto& [path, network] = info.param;
    std::string name = std::to_string(info.index) + "_";
    for (const char* c = path.What; *c; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    constexpr const char* kNetworks[] = {"_offline", "_online", "_back_mid_run"};
    return name + kNetworks[static_cast<int>(network)];
}

class RoundsAgainstTheClock : public testing::TestWithParam<std::tuple<ClockPath, Network>> {
protected:
    RoundsAgainstTheClock() : Play(Playtest::Options{.UnixSeconds = double(kFriday)}) {
        Playtest::Progress::SkipTo(kLevel);
    }

    /// A start of the game: the hooks that settle the records, then what the first visit home asks of each round.
    void StartTheGame(const std::vector<TimedRound>& rounds) {
        Play.GetHost().Clock.Advance(kBetweenStarts);
        bool save = false;
        DataHooks::Instance().Settled.Run(save);
        for (const TimedRound& round : rounds) {
            round.Start();
        }
    }

    void HearTheServers() {
        Play.HoldServers(false);
        Play.Until("the servers' time", [] { return ZDDateOnline::IsUpdated(); });
    }

    static constexpr int kLevel = 300;
    Playtest::Driver Play;
};

TEST_P(RoundsAgainstTheClock, KeepTheirOwnEndsAndProgress) {
    const auto& [path, network] = GetParam();
    if (network != Network::Online) {
        Play.HoldServers(true);
    }
    Play.Restart();
    Play.UntilScene(SceneType::Room);
    ASSERT_EQ(ZDDateOnline::IsUpdated(), network == Network::Online);

    const std::vector<TimedRound> rounds = Rounds();
    std::map<std::string, Reading> opened;
    std::map<std::string, std::set<int64_t>> seen;
    for (const TimedRound& round : rounds) {
        round.Open();
    }
    for (const TimedRound& round : rounds) {
        opened[round.Name] = round.Read();
        seen[round.Name].insert(opened[round.Name].Round);
        ASSERT_TRUE(opened[round.Name].IsOpen) << round.Name;
    }

    const int coins = DataManager::GetBagData().GetPropCount(PropID::Gold);
    for (size_t step = 0; step < path.Aheads.size(); ++step) {
        const int64_t ahead = path.Aheads[step];
        Play.DeviceClockBack();
        if (ahead != 0) {
            Play.MoveDeviceClock(double(ahead));
        }
        StartTheGame(rounds);
        if (network == Network::BackMidRun && step == 0) {
            HearTheServers();
            StartTheGame(rounds);
        }
        const bool isRight = step + 1 == path.Aheads.size();
        if (!path.IsForward) {
            EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), coins) << "a start paid something";
        }
        for (const TimedRound& round : rounds) {
            SCOPED_TRACE(fmt::format("{}, at {} ahead", round.Name, ahead));
            const Reading& own = opened[round.Name];
            const Reading now = round.Read();
            seen[round.Name].insert(now.Round);
            EXPECT_LE(now.Shown, now.Length) << "a countdown longer than its round";
            if (path.IsForward) {
                // The round ended by its own rule on the clock moved forward, and the next may have opened; coming
                // back opens no other.
                EXPECT_LE(seen[round.Name].size(), 2U) << "a second round in one window";
                if (now.IsOpen) {
                    EXPECT_GE(now.Shown, 0);
                }
                continue;
            }
            EXPECT_EQ(now.Round, own.Round) << "a new round in the same window";
            EXPECT_TRUE(now.IsOpen) << "ended before its end";
            EXPECT_EQ(now.End, own.End) << "its end moved";
            EXPECT_EQ(now.Progress, own.Progress) << "its progress lost";
            EXPECT_GT(now.Shown, 0) << "a countdown at its end while the round runs";
            if (isRight) {
                const bool isServers =
                    round.Name == std::string("air drop") || round.Name == std::string("weekly mission");
                const int64_t present = isServers ? UtcTimeUtil::Now() : TimeUtil::Now();
                EXPECT_EQ(now.Shown, own.End - present) << "the true time left, once the clock is right";
            }
        }
    }
}

// A save from the version that moved a round's end to the window of a clock set back: an end before the round's
// begin is its own again at the next start, for the rounds that keep their begin.
TEST(RoundsMovedBefore, TakeTheirOwnEndsBackAtTheNextStart) {
    Playtest::Driver play(Playtest::Options{.UnixSeconds = double(kFriday)});
    Playtest::Progress::SkipTo(300);
    play.Restart();
    play.UntilScene(SceneType::Room);
    struct Moved {
        const char* name;
        std::function<int64_t&()> end;
    };
    const Moved moved[] = {
        {"collect", []() -> int64_t& { return CollectData::Current().EndTime; }},
        {"pool party", []() -> int64_t& { return PoolPartyData::Current().EndTime; }},
        {"weekend deal", []() -> int64_t& { return WeekendGiftData::Current().EndTime; }},
        {"spring sale", []() -> int64_t& { return FestivalRecord(Spring()).EndDate; }},
        {"air drop", []() -> int64_t& { return AirDropData::Current().EndDate; }},
    };
    const std::vector<TimedRound> rounds = Rounds();
    std::map<std::string, int64_t> own;
    for (const TimedRound& round : rounds) {
        round.Open();
        own[round.Name] = round.Read().End;
    }
    for (const Moved& each : moved) {
        each.end() = kFriday - 30 * kDay + kHour;
    }
    bool save = false;
    DataHooks::Instance().Settled.Run(save);
    for (const Moved& each : moved) {
        EXPECT_EQ(each.end(), own[each.name]) << each.name;
    }
}

// An earlier version moved a round of a fixed length that the clock was set back across to end that long after the
// present, which for a clock set back less than its length lies between its begin and its own end: the sale and the
// run take their whole length back. One made to be over, with its end at its begin, stays over.
TEST(RoundsMovedBefore, OfAFixedLengthTakeTheirWholeLengthBack) {
    Playtest::Driver play(Playtest::Options{.UnixSeconds = double(kFriday)});
    Playtest::Progress::SkipTo(300);
    play.Restart();
    play.UntilScene(SceneType::Room);
    for (const TimedRound& round : Rounds()) {
        round.Open();
    }
    FestivalGiftData& sale = FestivalRecord(Spring());
    AirDropData& drop = AirDropData::Current();
    ASSERT_TRUE(sale.IsInGiftTime);
    ASSERT_TRUE(drop.IsOpen);
    struct Case {
        const char* name;
        int64_t& begin;
        int64_t& end;
        int64_t length;
        int64_t moved;
        int64_t kept;
    };
    const int64_t saleOwn = sale.BeginDate + FestivalGiftData::kSaleSeconds;
    const int64_t dropOwn = drop.BeginDate + AirDropData::RunSeconds;
    const Case cases[] = {
        {"sale set back a day", sale.BeginDate, sale.EndDate, FestivalGiftData::kSaleSeconds, saleOwn - kDay, saleOwn},
        {"sale made to be over", sale.BeginDate, sale.EndDate, FestivalGiftData::kSaleSeconds, sale.BeginDate,
         sale.BeginDate},
        {"run set back two hours", drop.BeginDate, drop.EndDate, AirDropData::RunSeconds, dropOwn - 2 * kHour, dropOwn},
        {"run made to be over", drop.BeginDate, drop.EndDate, AirDropData::RunSeconds, drop.BeginDate, drop.BeginDate},
    };
    for (const Case& each : cases) {
        each.end = each.moved;
        bool save = false;
        DataHooks::Instance().Settled.Run(save);
        EXPECT_EQ(each.end, each.kept) << each.name;
        EXPECT_EQ(each.end - each.begin, each.kept == each.begin ? 0 : each.length) << each.name;
        each.end = each.begin + each.length;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, RoundsAgainstTheClock,
                         testing::Combine(testing::ValuesIn(kPaths),
                                          testing::Values(Network::Offline, Network::Online, Network::BackMidRun)),
                         NameOf);

}  // namespace
}  // namespace Game
