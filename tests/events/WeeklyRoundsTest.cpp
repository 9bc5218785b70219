#include <gtest/gtest.h>

#include <functional>

#include "app/scenes/SceneType.h"
#include "app/time/TimeUtil.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "engine/core/JsonData.h"
#include "engine/ui/Text.h"
#include "events/airdrop/AirDropData.h"
#include "events/dig/DessertHelper.h"
#include "events/dig/MergeDessertData.h"
#include "events/duel/HamburgerModule.h"
#include "events/hairy/HairyData.h"
#include "events/musichall/MusicTreasureData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDateOnline.h"
#include "match3/model/LevelConstant.h"
#include "playtest/Driver.h"
#include "playtest/soak/ClockSweep.h"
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

// Offline, with the clock set back while the round runs, the dig's, the music hall's and the hairy orders' countdowns
// show no more than their round lasts: in the view that a tap opens then, and on the buttons after a start under that
// clock where the round runs on over it. The dig and the music hall keep their round a month or a few hours back, and
// each opens within an hour of its window's start, so that a few hours back already reads past it. The hairy orders'
// round expires once the clock is more than 10 s before its opening, as its rules ask: a round opened at midnight and
// the clock 9 s before that reads past its day by those seconds. (The duel expires likewise, and its countdown in days
// and hours cannot show 10 s more than its 75 hours.)
TEST_F(WeeklyRounds, CountdownsShowAtMostTheirRoundOnAClockSetBackOffline) {
    constexpr double kInSlack = 9;
    const struct {
        const char* what;
        /// From the fixture's Wednesday noon to the round's opening.
        double opening;
        std::function<void()> open;
        /// How far back the clock goes: from the present, or, for the hairy orders, from the round's opening.
        std::vector<double> backs;
        std::function<double()> from;
        /// The button's countdown, the button to tap and the countdown of the view it opens (none for the music hall's
        /// bar), and whether the round runs on over a start.
        const char* button;
        const char* tap;
        const char* view;
        bool isKept;
        int64_t length;
    } rows[] = {
        {"hairy orders",
         12 * kHour,
         [this] {
             Player.Enter();
             Playtest::EventPlugins::Named("hairy").Counters.at("open")(1);
             // Opened at the stroke of midnight.
             HairyData::Current().BeginDate = HairyData::Current().EndDate - HairyData::RoundLength;
             HairyData::Current().Save();
         },
         {kInSlack},
         [] { return double(TimeUtil::Now() - HairyData::Current().BeginDate); },
         "OrderItem_Hairy/Time/Text",
         "OrderItem_Hairy/Roleroot/Role",
         "HairyStartView/Container/Time/Text",
         false,
         HairyData::RoundLength},
        {"dig",
         4 * kDay + 10 * kHour,
         [this] {
             Dig().IsOpen = false;
             Dig().DessertOpen();
             Dig().Save();
             Player.Enter();
         },
         {30 * kDay, 5 * kHour},
         [] { return 0.0; },
         "TopMergeDessertItem/Time/Text",
         "TopMergeDessertItem",
         "DessertMainView/Container/Title/Time/Text",
         true,
         MergeDessertData::WeekLength},
        {"music hall",
         0,
         [this] {
             Playtest::Progress::SkipTo(LevelConstant::MaxLevelCount + 1);
             MusicTreasureData& treasure = MusicTreasureData::Current();
             treasure.OpenMusicTreasure();
             // A newer version gives the treasure its end.
             treasure.UpdateSetEndTime();
             treasure.IsInTreasureRoom = true;
             DataManager::CurrentUser().SetPageIndex(GameConstant::HomeViewIndex);
             DataManager::SaveUserData();
             Start();
         },
         {30 * kDay, 5 * kHour},
         [] { return 0.0; },
         "MusicBtnRoot/Time/Text",
         nullptr,
         nullptr,
         true,
         MusicTreasureData::LastSeconds},
    };
    const auto within = [](const char* path, int64_t length) {
        const Ref<GameObject> text = Playtest::Driver::Find(path);
        ASSERT_TRUE(text && text->IsActive()) << path << " is not shown";
        const std::optional<int64_t> left = Playtest::ParseCountdown(text->Get<Text>()->GetText());
        ASSERT_TRUE(left) << path << " reads " << text->Get<Text>()->GetText();
        EXPECT_LE(*left, length) << path;
        EXPECT_GT(*left, 0) << path;
    };
    // What the other weekly things show at a start or a visit, as a player closes it.
    const auto closePopups = [this] {
        for (int tries = 0; tries < 5 && AlertManager::Instance().IsHavePopView(); ++tries) {
            Play.Back();
            Play.Wait(1);
        }
    };
    const double wednesday = Play.WorldSeconds();
    int weeks = 0;
    for (const auto& row : rows) {
        for (const double back : row.backs) {
            SCOPED_TRACE(fmt::format("{}, {} s back", row.what, back));
            Play.DeviceClockBack();
            Play.HoldServers(true);
            Play.GetHost().Clock.Advance(wednesday + ++weeks * kWeek + row.opening - Play.WorldSeconds());
            Start();
            row.open();
            Play.Wait(1);
            closePopups();
            within(row.button, row.length);

            Play.MoveDeviceClock(-(row.from() + back));
            if (row.tap) {
                closePopups();
                Play.Tap(row.tap);
                Play.Wait(1);
                within(row.view, row.length);
            }
            if (row.isKept) {
                Start();
                if (row.tap) {
                    Player.Enter();
                }
                Play.Wait(2);
                closePopups();
                within(row.button, row.length);
            }
        }
    }
}

/// A record as the builds before the ledger saved it: the same, without the ledger's keys.
template <class Record>
void ReadAsBefore(Record& record, std::initializer_list<const char*> ledgerKeys) {
    ZDEncoder coder;
    record.EncodeWithCoder(coder);
    JsonData saved = *JsonData::Parse(coder.Text());
    for (const char* key : ledgerKeys) {
        ASSERT_TRUE(saved.Remove(key)) << key;
    }
    record = Record{};
    record.InitWithCoder(ZDDecoder(saved));
}

// A save of the builds before knows nothing of the ledger: what it shows as run and paid is so from its first read, so
// that the first start of this build neither opens its round again nor pays it twice.
TEST_F(WeeklyRounds, ASaveOfTheBuildsBeforeKnowsWhatItRanAndPaid) {
    Play.GetHost().Clock.Advance(22 * kHour);
    {
        HairyData hairy;
        hairy.OpenHairy();
        hairy.FinishHairyOrder();
        const int64_t thursday = hairy.Window;
        ReadAsBefore(hairy, {HairyData::CoderKeyLedger, HairyData::CoderKeyWindow});
        EXPECT_EQ(hairy.Window, thursday);
        EXPECT_TRUE(hairy.ThisWeekJoined() || hairy.Ledger.HasRun(HairyData::PresentWindow()));
        EXPECT_FALSE(hairy.Ledger.Pay(thursday, 1)) << "the first order was paid";
        EXPECT_TRUE(hairy.Ledger.Pay(thursday, 2));
    }
    Play.GetHost().Clock.Advance(24 * kHour);
    {
        HamburgerModule duel;
        duel.OpenHamburger();
        duel.JoinNextHamburgerRound();
        duel.PlayerAddHamburgerNum(duel.GetThisRoundHamburgerGoalNum());
        duel.RoundRewardClaimed();
        duel.CumRoundRewardClaimed();
        const int64_t week = duel.Window;
        ReadAsBefore(duel, {HamburgerModule::CoderKeyLedger, HamburgerModule::CoderKeyWindow});
        EXPECT_EQ(duel.Window, week);
        EXPECT_FALSE(duel.CouldHamburgerOpen());
        EXPECT_FALSE(duel.Ledger.Pay(week, 1)) << "round 1";
        EXPECT_FALSE(duel.Ledger.Pay(week, HamburgerModule::GiftReward + 1)) << "the gift of one round won";
        EXPECT_TRUE(duel.Ledger.Pay(week, 2));
    }
    Play.GetHost().Clock.Advance(3 * kDay);
    {
        MergeDessertData dig;
        dig.DessertOpen();
        dig.CliamLevelRewards();
        const int64_t week = dig.Window;
        ReadAsBefore(dig, {"11", "12"});
        EXPECT_EQ(dig.Window, week);
        EXPECT_FALSE(dig.CouldDessertOpen());
        EXPECT_FALSE(dig.PayLevel()) << "level 1 was paid";
    }
    {
        AirDropData drop;
        drop.OpenAirDrop();
        drop.CliamCompletedTier({0});
        const int64_t day = drop.Window;
        ReadAsBefore(drop, {AirDropData::CoderKeyLedger, AirDropData::CoderKeyWindow});
        EXPECT_EQ(drop.Window, day);
        EXPECT_EQ(drop.PayOnce({0, 1}), (std::vector<int>{1})) << "tier 0 was paid";
    }
    {
        MusicTreasureData treasure;
        treasure.OpenMusicTreasure();
        treasure.GiftAwardLevel = 3;
        ReadAsBefore(treasure, {"12"});
        EXPECT_FALSE(treasure.Ledger.Pay(treasure.JoinNum, 2)) << "chest 2 was paid";
        EXPECT_TRUE(treasure.PayChest()) << "chest 3";
    }
}

}  // namespace
}  // namespace Game
