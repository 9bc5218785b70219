#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/PlayData.h"
#include "engine/net/Http.h"
#include "events/race/RaceAIHelp.h"
#include "events/race/RaceConf.h"
#include "events/race/RaceModule.h"
#include "events/race/RegisterRace.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDateOnline.h"
#include "home/avatars/PlayerAvatarHelper.h"
#include "home/screen/HomeHooks.h"
#include "host/headless/ScriptedHttp.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

constexpr int64_t kDay = 86400;
// Windows are written as whole days plus hours from a midnight, so 4 * kDay - 1 counted from
// Thursday is Sunday 23:59:59.
constexpr int64_t kHour = 3600;
/// 2026-12-31 00:00 UTC, a Thursday.
constexpr int64_t kThursday = 1798675200;

/// A table of the race's rules, with the given first minimum level time and balloon fail rates.
std::string Table(int minTime = 70, const std::string& balloonFail = "0,0,0,0,0") {
    // Doubled braces are fmt's escape for a literal brace. The text opens the JSON array but
    // leaves it unclosed, because the prize rows are appended below.
    std::string rows = fmt::format(
        R"([{{"Id": 1, "Num": "{}"}}, {{"Id": 2, "Num": "100"}}, {{"Id": 3, "Num": "100"}}, {{"Id": 13, "Num": "5"}},
            {{"Id": 4, "Str": "60,60,60,60,60"}}, {{"Id": 5, "Str": "60,60,60,60,60"}}, {{"Id": 6, "Str": "5,5,5,5,5"}},
            {{"Id": 7, "Str": "{}"}}, {{"Id": 8, "Str": "0,0,0,0,0"}}, {{"Id": 9, "Str": "0,0,0,0,0"}},
            {{"Id": 10, "Str": "300,300,300,300,300"}}, {{"Id": 11, "Str": "200,200,200,200,200"}},
            {{"Id": 12, "Str": "500,500,500,500,500"}}, {{"Id": 16, "Str": "10,10,10,10,10"}},
            {{"Id": 17, "Str": "3,4,5,6,7"}}, {{"Id": 40, "Str": "4,5,6,7,8"}}, {{"Id": 41, "Str": "10,12,14,16,18"}})",
        minTime, balloonFail);
    // Keys 18 to 37 are the prize rows. The expectations further down fit 18 to 32 for the air
    // ship, three places in each of five rounds, and 33 to 37 for the balloon, one per round. The
    // second number is ten times the key, so a test can tell which row was read: key 25 holds
    // 1,250.
    for (int key = 18; key <= 37; ++key) {
        rows += fmt::format(R"(, {{"Id": {}, "Str": "1,{}", "CardReward": "201,1"}})", key, key * 10);
    }
    return rows + "]";
}

// Every test starts from a launched game whose player has reached a level high enough to race. A
// test that needs another table, or a relaunch on the saved record, calls Launch again.
class RaceTest : public SaveTest {
protected:
    RaceTest() { Launch(); }

    // Serves both as the first start and as a relaunch in the middle of a test: a record stored
    // with SaveUserData beforehand is read back, while a test that wants a fresh player empties
    // the files first.
    void Launch(const std::string& table = Table()) {
        Restart();
        UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 28, "Num": 10}])"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Game/RaceConf.json", table}});
        RegisterRace();
        DataManager::Instance().InitFinished();
        // Set after the user data is ready, so it replaces the level just loaded. Level 4 is too
        // low to open a race and 6 is enough, as the cool time test shows.
        DataManager::CurrentUser().UnlockedLevelID = 6;
    }

    static RaceModule& Race() { return DataManager::CurrentUser().Get<RaceModule>(); }

    /// Sets the device clock to a local time in the given zone.
    void At(int64_t local, int64_t zone) {
        // The zone is given in seconds east of UTC, and the clock itself runs in UTC. Thursday
        // 21:00 local at +13 hours therefore sets the clock to Thursday 08:00 UTC.
        clock.Zone = [zone](int64_t) { return static_cast<int>(zone); };
        clock.Now = static_cast<double>(local - zone);
    }

    /// Finishes a racer at the goal and ranks the round as the model would.
    static void Finish(RaceRound& round, int index) {
        // The index is a position in the round, 0 being the player and 1 to 4 the rivals. It is
        // dereferenced unchecked, so it must exist.
        RacePlayer& racer = *round.GetRacePlayer(index);
        racer.SetLevelsForTest(round.GetLevels(), true);
        int finished = 0;
        std::vector<RacePlayer*> running;
        for (RacePlayer& each : round.GetRacePlayers()) {
            // The racer just brought home is neither counted nor listed as running. If one other
            // racer is already home, this one takes place 2 and the running ones are ranked from
            // place 3.
            if (each.GetIsFinished() && &each != &racer) {
                ++finished;
            } else if (!each.GetIsFinished()) {
                running.push_back(&each);
            }
        }
        racer.SetRanking(finished + 1);
        RaceRound::CheckPlayerRankings(running, finished + 2);
    }

    /// Lets the stand-in time servers answer, so that the server-corrected clock is known.
    void HearServers() {
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        // The answer is worked out from the device clock at the moment of each request, in
        // milliseconds, so server time and device time agree. ServersSay is the helper for making
        // them differ.
        network.Server = [this](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", clock.Now * 1000), ""};
        };
        ZDDateOnline::UpdateServerTime();
        Http::Deliver();
    }

    /// The time servers answer that it is `world`, whatever the device's clock says. The stand-in clock moves the
    /// boot clock with the device's, as a phone's does not: a test that moves the device's asks the servers again.
    void ServersSay(int64_t world) {
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        // The time is captured by value and stays fixed, however the device clock moves
        // afterwards.
        network.Server = [world](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", world * 1000), ""};
        };
        ZDDateOnline::UpdateServerTime();
        Http::Deliver();
        // A failed ASSERT leaves only this helper, so the calling test would run on after the
        // failure has been recorded.
        ASSERT_TRUE(ZDDateOnline::IsUpdated());
    }

    // Held by the fixture so that a reply function stays in place after the helper that set it has
    // returned. A later helper call replaces the earlier function.
    Host::ScriptedHttp network;
};

// One moment of the schedule with the theme and the window end expected there. Both times are
// local, and the test subtracts the zone to get UTC.
struct ScheduleCase {
    int64_t local;  // seconds after Thursday 2026-12-31 00:00 local
    RaceChallengeType type;
    int64_t end;  // the window's last second, in the same count
};

TEST_F(RaceTest, TheWeekHandsOverAtNineOnThursdayAndSundayInTheDevicesZone) {
    using enum RaceChallengeType;
    // The themes change at 21:00, but a window's end lies at 23:59:59 of that day, so the old
    // window's end falls three hours after the new theme has begun. The rows probe the last second
    // before each change and the change itself. The last window runs from Sunday January 3 to
    // Thursday January 7, so the cases also cross the new year.
    const std::vector<ScheduleCase> cases = {
        {20 * kHour + 3599, AirShip, kDay - 1},         {21 * kHour, Balloon, 4 * kDay - 1},
        {kDay + 10 * kHour, Balloon, 4 * kDay - 1},     {3 * kDay + 20 * kHour + 3599, Balloon, 4 * kDay - 1},
        {3 * kDay + 21 * kHour, AirShip, 8 * kDay - 1}, {4 * kDay + 8 * kHour, AirShip, 8 * kDay - 1},
        {6 * kDay + 23 * kHour, AirShip, 8 * kDay - 1},
    };
    // Far east and far west zones put the local day on different UTC days: Thursday 21:00 is
    // Thursday 08:00 UTC at +13 hours but Friday 08:00 UTC at -11. A schedule reckoned in UTC
    // would fail here.
    for (const int64_t zone : {13 * kHour, -11 * kHour, int64_t{0}}) {
        for (const ScheduleCase& each : cases) {
            At(kThursday + each.local, zone);
            int64_t end = 0;
            EXPECT_EQ(RaceModule::CurPeriodsEndTime(end), each.type) << zone << " " << each.local;
            EXPECT_EQ(end, kThursday + each.end - zone) << zone << " " << each.local;
        }
    }
}

TEST_F(RaceTest, AFinishedRaceCoolsUntilItsWindowEndsAndTheNextTakesTheNewTheme) {
    At(kThursday - kDay + 10 * kHour, 13 * kHour);  // Wednesday
    DataManager::CurrentUser().UnlockedLevelID = 4;
    EXPECT_FALSE(Race().IsCanOpen());
    // Opening below the required level is silently refused, so callers may call OpenNewRace
    // without asking IsCanOpen first.
    Race().OpenNewRace();
    EXPECT_FALSE(Race().IsOpen());

    DataManager::CurrentUser().UnlockedLevelID = 6;
    Race().OpenNewRace();
    ASSERT_EQ(Race().GetRaceChallengeType(), RaceChallengeType::AirShip);
    EXPECT_EQ(Race().GetAirShipLevelConfig(), RaceAirShipLevelConfig::AirShipLevel_B);
    const int64_t end = kThursday + kDay - 1 - 13 * kHour;
    EXPECT_EQ(Race().GetEndDate(), end);
    Race().FinishThisRace();
    EXPECT_FALSE(Race().IsOpen());
    EXPECT_TRUE(Race().IsInCoolTime());

    // The cool time leaves out the window's last second: at end - 1 a race is still refused, and
    // at end itself one opens. That moment is Thursday 23:59:59 local, already past the 21:00
    // change, hence the balloon.
    clock.Now = static_cast<double>(end - 1);
    EXPECT_FALSE(Race().IsCanOpen());
    clock.Now = static_cast<double>(end);
    EXPECT_TRUE(Race().IsCanOpen());
    Race().OpenNewRace();
    EXPECT_EQ(Race().GetRaceChallengeType(), RaceChallengeType::Balloon);
    EXPECT_EQ(Race().GetEndDate(), kThursday + 4 * kDay - 1 - 13 * kHour);
    // The number counts races opened, not rounds joined: JoinNextRace was not called in this test.
    EXPECT_EQ(Race().GetJoinNum(), 2);
}

TEST_F(RaceTest, AClockSetBackBeforeTheOpeningExpiresTheRace) {
    At(kThursday + kHour, 0);
    Race().OpenNewRace();
    EXPECT_FALSE(Race().IsExpired());
    EXPECT_GT(Race().GetLeftTime(), 0);
    // Eleven seconds before the opening are enough. An expired race reports 0 for both its end
    // date and the time left, and counts as finished, so a caller that needs the end date must
    // read it before the clock moves.
    clock.Now -= 11;
    EXPECT_TRUE(Race().IsExpired());
    EXPECT_EQ(Race().GetEndDate(), 0);
    EXPECT_EQ(Race().GetLeftTime(), 0);
    EXPECT_TRUE(Race().IsFinished());
}

TEST_F(RaceTest, TheOldWindowBoundsTheCoolTimeUnlessTheServersShowThatAClockAheadOpenedIt) {
    // A race opened on Thursday morning, or under a clock 13 months ahead of it, and finished early; the clock then
    // moves, and the time servers, when they answer, tell that it is `world`.
    constexpr int64_t kOpened = kThursday + kHour;
    // `opened` and `now` are readings of the device clock, before and after it is moved. An empty
    // `world` means that the servers are not asked in that row.
    struct Shift {
        const char* what;
        int64_t opened;
        int64_t now;
        std::optional<int64_t> world;
        bool cooling;
    };
    // The device clock decides in most rows: the Thursday 01:00 race cools while the clock is
    // before its end at 23:59:59, and two days on it is over. Servers two days past the window do
    // not end the cooling of a clock set back a month. Only in the last row do they lift it, where
    // they show an opening 396 days ahead; an opening 3 days ahead still cools.
    const Shift shifts[] = {
        {"an hour on, within its window", kOpened, kOpened + kHour, {}, true},
        {"a day back, before the opening", kOpened, kOpened - kDay, {}, true},
        {"a week back", kOpened, kOpened - 7 * kDay, {}, true},
        {"13 months back", kOpened, kOpened - 396 * kDay, {}, true},
        {"a month back, the servers telling the right time", kOpened, kOpened - 30 * kDay, kOpened, true},
        {"a month back, the servers past the window", kOpened, kOpened - 30 * kDay, kOpened + 2 * kDay, true},
        {"opened 3 days ahead, put right online", kOpened + 3 * kDay, kOpened, kOpened, true},
        {"put right, past its window", kOpened, kOpened + 2 * kDay, {}, false},
        {"opened 13 months ahead, put right offline", kOpened + 396 * kDay, kOpened, {}, true},
        {"opened 13 months ahead, put right online", kOpened + 396 * kDay, kOpened, kOpened, false},
    };
    for (const Shift& shift : shifts) {
        SCOPED_TRACE(shift.what);
        // Without this, the launch would read the race record of the row before, and its cool time
        // would leak into this one.
        files.Contents.clear();
        Launch();
        At(shift.opened, 0);
        Race().OpenNewRace();
        ASSERT_TRUE(Race().IsOpen());
        Race().FinishThisRace();
        clock.Now = static_cast<double>(shift.now);
        if (shift.world) {
            ServersSay(*shift.world);
        }
        EXPECT_EQ(Race().IsInCoolTime(), shift.cooling);
        EXPECT_EQ(Race().IsCanOpen(), !shift.cooling);
        // Opening is tried as well as asked about, so IsCanOpen and the refusal inside OpenNewRace
        // cannot drift apart.
        Race().OpenNewRace();
        EXPECT_EQ(Race().IsOpen(), !shift.cooling);
    }
}

TEST_F(RaceTest, AClockSetBackAMonthAndPutRightOpensNoSecondRaceInTheWindow) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        files.Contents.clear();
        Launch();
        const int64_t tuesday = kThursday - 2 * kDay + 10 * kHour;
        At(tuesday, 0);
        Race().OpenNewRace();
        Race().JoinNextRace();
        ASSERT_EQ(Race().GetJoinNum(), 1);
        // Read now, because the race expires once the clock goes back, and an expired race gives 0
        // as its end date.
        const int64_t end = Race().GetEndDate();

        clock.Now -= 30 * kDay;
        if (online) {
            ServersSay(tuesday);
        }
        EXPECT_TRUE(Race().IsFinished()) << "the clock set back before the opening expires the race";
        Race().FinishThisRace();
        Race().OpenNewRace();
        EXPECT_FALSE(Race().IsOpen()) << "a race opened now would end a month ago";

        clock.Now += 30 * kDay;
        if (online) {
            ServersSay(tuesday);
        }
        // The race was closed while the clock was a month back, yet its window still counts as
        // used when the clock returns. Otherwise a player could collect a window's prizes again by
        // moving the clock back and forth.
        Race().OpenNewRace();
        EXPECT_FALSE(Race().IsOpen()) << "the window has had its race";
        EXPECT_EQ(Race().GetJoinNum(), 1);

        // Thursday 23:59:59 is where the used window stops blocking, and by then the balloon's
        // window has begun, so the next race is the second one counted.
        clock.Now = static_cast<double>(end);
        Race().OpenNewRace();
        EXPECT_TRUE(Race().IsOpen());
        EXPECT_EQ(Race().GetRaceChallengeType(), RaceChallengeType::Balloon);
        EXPECT_EQ(Race().GetJoinNum(), 2);
    }
}

TEST_F(RaceTest, AWindowThatHadItsRaceOpensNoSecondOneAfterAClockRunAheadAndPaysARoundsPrizeOnce) {
    const int64_t tuesday = kThursday - 2 * kDay + 10 * kHour;
    At(tuesday, 0);
    Race().OpenNewRace();
    Race().JoinNextRace();
    ASSERT_EQ(Race().GetJoinNum(), 1);
    // PaysRoundPrize is not a plain question: answering true also records the round as paid, so it
    // must be called once, at the moment of paying.
    EXPECT_TRUE(Race().PaysRoundPrize());
    EXPECT_FALSE(Race().PaysRoundPrize()) << "a round's prize, once";

    // Nine days ahead, before the servers answer: the race is past its end, and the next week's opens.
    clock.Now += 9 * kDay;
    // The clock now stands at Thursday 10:00 of the following week, before the 21:00 change, so
    // the race opened here belongs to the air ship window that ends that same night.
    ASSERT_TRUE(Race().IsFinished());
    Race().FinishThisRace();
    Race().OpenNewRace();
    ASSERT_TRUE(Race().IsOpen());
    ASSERT_EQ(Race().GetJoinNum(), 2);

    // Back, the servers telling the right time: the later race expires, as its rules ask, and the week's window,
    // which has had its race, opens no second one to pay its rounds again.
    clock.Now = static_cast<double>(tuesday + kHour);
    ServersSay(tuesday + kHour);
    ASSERT_TRUE(Race().IsFinished());
    Race().FinishThisRace();
    Race().OpenNewRace();
    EXPECT_FALSE(Race().IsOpen());
    EXPECT_EQ(Race().GetJoinNum(), 2);

    // The record read again keeps what its windows have had.
    DataManager::SaveUserData();
    // The relaunch shows that the used windows are part of the saved record and not just held in
    // memory.
    Launch();
    clock.Now = static_cast<double>(tuesday + 2 * kHour);
    ServersSay(tuesday + 2 * kHour);
    Race().OpenNewRace();
    EXPECT_FALSE(Race().IsOpen());
}

// A week ahead, the player races next week's window and is paid its first round; back, that race expires, as the
// rules ask, and once next week comes the player races that window on from its second round, paid nothing twice.
TEST_F(RaceTest, AWindowRacedAWeekAheadIsRacedOnWhenItComesAndPaysNoRoundTwice) {
    const int64_t tuesday = kThursday - 2 * kDay + 10 * kHour;
    At(tuesday, 0);
    ServersSay(tuesday);
    Race().OpenNewRace();
    Race().FinishThisRace();
    ASSERT_EQ(Race().GetJoinNum(), 1) << "this week's race, run";

    clock.Now += 7 * kDay;
    // The servers still say this Tuesday, and the race opens on the device's later time all the
    // same. A clock a week ahead is therefore not refused, which is why paid rounds have to be
    // remembered for each window.
    ServersSay(tuesday);
    Race().OpenNewRace();
    Race().JoinNextRace();
    ASSERT_EQ(Race().GetJoinNum(), 2) << "next week's, opened ahead of its time";
    Finish(*Race().GetRaceRound(), 0);
    ASSERT_TRUE(Race().HasRewardToClaim());
    ASSERT_TRUE(Race().PaysRoundPrize());
    // The claim has to come before JoinNextRace, since a waiting reward keeps the race in its
    // current round.
    Race().RoundRewardClaimed();
    Race().JoinNextRace();
    ASSERT_EQ(Race().GetRound(), 2);

    clock.Now = static_cast<double>(tuesday + kHour);
    ServersSay(tuesday + kHour);
    ASSERT_TRUE(Race().IsFinished()) << "the clock back before its opening";
    Race().FinishThisRace();
    Race().OpenNewRace();
    EXPECT_FALSE(Race().IsOpen()) << "this week has had its race";

    DataManager::SaveUserData();
    Launch();
    const int64_t nextTuesday = tuesday + 7 * kDay + 2 * kHour;
    clock.Now = static_cast<double>(nextTuesday);
    ServersSay(nextTuesday);
    Race().OpenNewRace();
    ASSERT_TRUE(Race().IsOpen()) << "next week's window, raced ahead, comes";
    // Coming back to the window counts as a new opening, so the number goes from 2 to 3, while the
    // round and the wins carry on from what was won ahead.
    EXPECT_EQ(Race().GetJoinNum(), 3);
    Race().JoinNextRace();
    EXPECT_EQ(Race().GetRound(), 2) << "on from the round won ahead";
    EXPECT_EQ(Race().GetWinNum(), 1);
    Finish(*Race().GetRaceRound(), 0);
    EXPECT_TRUE(Race().PaysRoundPrize()) << "round 2";
    EXPECT_FALSE(Race().PaysRoundPrize()) << "once";
    Race().RoundRewardClaimed();

    Race().FinishThisRace();
    Race().OpenNewRace();
    EXPECT_FALSE(Race().IsOpen()) << "the window has had its race now";
}

TEST_F(RaceTest, WinsLowerAndOddLossesRaiseTheMinimumLevelTime) {
    // From a start of 62 the win lowers the time by 2 only, to 60. The default start of 70 would
    // not tell such a small step from a drop of 10.
    Launch(Table(62));
    At(kThursday + kHour, 0);
    Race().OpenNewRace();
    Race().JoinNextRace();
    EXPECT_EQ(Race().GetAirShipLevelMinTime(), 62);
    RaceRound* round = Race().GetRaceRound();
    EXPECT_EQ(round->GetLevels(), 10);  // the air ship's B goals

    Finish(*round, 0);
    EXPECT_TRUE(Race().HasRewardToClaim());
    Race().JoinNextRace();
    EXPECT_EQ(Race().GetRound(), 1) << "a waiting reward holds the next round";
    Race().RoundRewardClaimed();
    Race().JoinNextRace();
    EXPECT_EQ(Race().GetRound(), 2);
    EXPECT_EQ(Race().GetAirShipLevelMinTime(), 60);

    // Counted from 60, the first loss adds 10, the second adds nothing and the third adds 10
    // again, so it is the odd losses that raise the time.
    const std::vector<int64_t> afterLosses = {70, 70, 80};
    for (const int64_t expected : afterLosses) {
        // Three rivals home take the three prize places, which ends an air ship round as lost
        // although the player is still running. The round is fetched afresh for each finish, as
        // JoinNextRace starts another one.
        for (int lane = 1; lane <= 3; ++lane) {
            Finish(*Race().GetRaceRound(), lane);
        }
        ASSERT_TRUE(Race().GetRaceRound()->IsFinished());
        EXPECT_FALSE(Race().GetRaceRound()->IsWin());
        Race().JoinNextRace();
        EXPECT_EQ(Race().GetRound(), 2) << "a lost round is replayed";
        EXPECT_EQ(Race().GetAirShipLevelMinTime(), expected);
    }
}

TEST_F(RaceTest, TheFifthWonRoundCompletesTheRaceOnceItsRewardIsClaimed) {
    At(kThursday + kHour, 0);
    Race().OpenNewRace();
    for (int round = 1; round <= 5; ++round) {
        Race().JoinNextRace();
        ASSERT_EQ(Race().GetRound(), round);
        Finish(*Race().GetRaceRound(), 0);
        // The current round id moves on with the win itself, reaching 6 after the fifth, while
        // GetRound stays at the round just run until JoinNextRace.
        EXPECT_EQ(Race().GetCurRoundId(), round + 1);
        EXPECT_FALSE(Race().IsAllRaceComplete());
        Race().RoundRewardClaimed();
    }
    // With no sixth round to start, this call leaves the round at 5, and the race then reads as
    // complete and finished.
    Race().JoinNextRace();
    EXPECT_EQ(Race().GetRound(), 5);
    EXPECT_TRUE(Race().IsAllRaceComplete());
    EXPECT_TRUE(Race().IsFinished());
    EXPECT_EQ(Race().GetWinNum(), 5);
}

TEST_F(RaceTest, RacersFinishingInOneUpdateKeepTheirOrderAndThePlayerCanMissThePrize) {
    At(kThursday + kHour, 0);
    Race().OpenNewRace();
    Race().JoinNextRace();
    RaceRound& round = *Race().GetRaceRound();
    // On joining, places simply follow the tracks, and nothing is waiting to be shown.
    for (const RacePlayer& racer : round.GetRacePlayers()) {
        EXPECT_EQ(racer.GetRanking(), racer.GetRaceTrackID());
        EXPECT_TRUE(racer.IsSynedItem());
    }
    EXPECT_TRUE(round.IsSynedAlert());
    round.GetRacePlayer(3)->SetRanking(5);
    round.GetRacePlayer(4)->SetRanking(4);
    EXPECT_FALSE(round.IsRankingBoxDisplayChanged()) << "places 4 and 5 win nothing";
    // Before these changes the racer at index 2 held place 3 and the one at index 3 held place 4.
    // Swapping them hands the last prize to another racer, so the prize boxes have to be redrawn.
    round.GetRacePlayer(2)->SetRanking(4);
    round.GetRacePlayer(3)->SetRanking(3);
    round.GetRacePlayer(4)->SetRanking(5);
    EXPECT_TRUE(round.IsRankingBoxDisplayChanged());
    // Puts the starting places back, so the trials above do not influence the finish below.
    for (RacePlayer& racer : round.GetRacePlayers()) {
        racer.SetRanking(racer.GetRaceTrackID());
    }
    Finish(round, 1);
    Finish(round, 2);
    RacePlayer& you = round.GetRacePlayerYou();
    RacePlayer& third = *round.GetRacePlayer(3);
    // Both stand one level short of the 10 needed, with the rival ahead in place 3. The next won
    // level brings both home in the same update.
    you.SetLevelsForTest(9, false);
    third.SetLevelsForTest(9, false);
    third.SetRanking(3);
    you.SetRanking(4);
    round.GetRacePlayer(4)->SetRanking(5);
    you.doLevelEnded(false, 10);
    third.doLevelEnded(false, 10);
    // The player comes first in the list and also ended the level first, yet the rival keeps place
    // 3: the places held before settle the tie, not the list order. Place 3 is the last with a
    // prize, so the player loses.
    RaceRound::CheckPlayerRankings({&you, &third, round.GetRacePlayer(4)}, 3);
    EXPECT_EQ(third.GetRanking(), 3);
    EXPECT_EQ(you.GetRanking(), 4);
    EXPECT_TRUE(round.IsFinished());
    EXPECT_FALSE(round.IsWin());
}

TEST_F(RaceTest, ABalloonFallsBackToTheStartOnALostLevel) {
    At(kThursday + 22 * kHour, 0);
    Race().OpenNewRace();
    ASSERT_EQ(Race().GetRaceChallengeType(), RaceChallengeType::Balloon);
    Race().JoinNextRace();
    RaceRound& round = *Race().GetRaceRound();
    RacePlayer& you = round.GetRacePlayerYou();
    you.SetLevelsForTest(2, false);
    // Marks the alert as already shown, so that the false expected further down can only come from
    // the lost level raising a new one.
    you.SynAlert();
    Race().RoundLevelEnded(true, false);
    EXPECT_EQ(you.GetLevels(), 0);
    // The alert keeps the number of levels lost, here 2, because the level count itself is already
    // back at 0.
    EXPECT_EQ(you.GetLevelsFailbackAlert(), 2);
    EXPECT_FALSE(you.isSynedAlert());

    Finish(round, 2);
    EXPECT_TRUE(round.IsFinished()) << "the first balloon home ends the round";
    EXPECT_FALSE(round.IsWin());
    Race().RoundLevelEnded(false, false);
    EXPECT_EQ(you.GetLevels(), 0) << "an ended round takes no more levels";
}

TEST_F(RaceTest, ALevelLeftByAKillCountsAsLostAtTheNextHomeEntryUnlessAVideoWasForgiven) {
    for (const bool duringVideo : {false, true}) {
        SCOPED_TRACE(duringVideo);
        files = {};
        Launch();
        At(kThursday + 22 * kHour, 0);
        Race().OpenNewRace();
        Race().JoinNextRace();
        // One level in hand makes the loss visible: 1 falls to 0 and the alert shows 1. With a
        // forgiven video the level stays.
        Race().GetRaceRound()->GetRacePlayerYou().SetLevelsForTest(1, false);
        Race().WaitUpdateData();
        // Set before the save, because the relaunch knows only what was stored. The mark of a
        // level in progress then survives the launch, unless a video was playing, in which case
        // loading drops it.
        DataManager::CurrentUser().GetPlayData().IsAdsPlaying = duringVideo;
        DataManager::SaveUserData();

        Launch();
        EXPECT_EQ(Race().GetIsWaitUpdateData(), !duringVideo);
        // Entering the home screen is what settles the open level, so the mark still stands right
        // after the launch and is gone only after this.
        HomeHooks::Instance().Entering.Run();
        EXPECT_FALSE(Race().GetIsWaitUpdateData());
        EXPECT_EQ(Race().GetRaceRound()->GetRacePlayerYou().GetLevels(), duringVideo ? 1 : 0);
        EXPECT_EQ(Race().GetRaceRound()->GetRacePlayerYou().GetLevelsFailbackAlert(), duringVideo ? 0 : 1);
    }
}

TEST_F(RaceTest, TheRecordReadsBackAsItWasWritten) {
    At(kThursday + kHour, 0);
    Race().OpenNewRace();
    Race().JoinNextRace();
    Race().RoundLevelEnded(false, false);
    ZDEncoder coder;
    Race().EncodeWithCoder(coder);
    const JsonData saved = JsonData::Parse(coder.Text()).value();
    // A module of its own, apart from the current user's, so that what it holds can only come from
    // the decoded text.
    RaceModule read;
    read.InitWithCoder(ZDDecoder(saved));
    ZDEncoder again;
    read.EncodeWithCoder(again);
    // Comparing the encoded texts covers every value the encoder writes, including those without a
    // getter. The racer count below makes sure that the match is not between two empty rounds.
    EXPECT_EQ(again.Text(), coder.Text());
    EXPECT_EQ(read.GetRaceRound()->GetRacePlayers().size(), 5U);
}

// Rivals wear the faces and frames that the player can choose, as the duel's opponent does, each of them in time.
TEST_F(RaceTest, RivalsDrawEveryFreeFaceAndFrameAndNothingElse) {
    const std::set<std::string> faces(PlayerAvatarHelper::AvatarPathList.begin(),
                                      PlayerAvatarHelper::AvatarPathList.end());
    const std::set<std::string> frames(PlayerAvatarHelper::FramePathList.begin(),
                                       PlayerAvatarHelper::FramePathList.end());
    for (const RaceChallengeType type : {RaceChallengeType::AirShip, RaceChallengeType::Balloon}) {
        std::set<std::string> worn;
        std::set<std::string> framed;
        // The sets must match exactly, so both a face outside the list and one never drawn fail
        // the test. The draws are random, so much longer lists would need more than 300 of them.
        for (int rival = 0; rival < 300; ++rival) {
            const RacePlayer racer(type, 1, PlayerType::NPC);
            worn.insert(racer.GetAvatarID());
            framed.insert(racer.GetFrameID());
        }
        EXPECT_EQ(worn, faces) << ToInt(type);
        EXPECT_EQ(framed, frames) << ToInt(type);
    }
}

TEST_F(RaceTest, AbilitiesFollowTheRoundsWonAndLost) {
    // Abilities are drawn at random, so the bounds are checked over many draws. The list holds one
    // ability for each of the four rivals and none for the player.
    for (int draw = 0; draw < 50; ++draw) {
        const auto strong = RaceAIHelp::CreatePlayerAbility(RaceChallengeType::AirShip, 2, 0);
        EXPECT_EQ(std::ranges::count(strong, RacePlayerAbility::Expert) >= 1, true);
        const auto weak = RaceAIHelp::CreatePlayerAbility(RaceChallengeType::Balloon, 0, 1);
        EXPECT_EQ(std::ranges::count(weak, RacePlayerAbility::Expert), 0);
        EXPECT_EQ(weak.size(), 4U);
    }
}

TEST_F(RaceTest, PrizesAreKeyedByRoundAndPlace) {
    RacePlayer airShip(RaceChallengeType::AirShip, 3, PlayerType::You);
    airShip.SetRanking(2);
    // Round 3, place 2 gives 18 + 2 * 3 + 1 = 25, and row 25 pays 1,250.
    EXPECT_EQ(RaceAIHelp::GetRewardKey(airShip), "25");
    EXPECT_EQ(RaceAIHelp::GetCurRewards(airShip), (std::vector<int>{1, 250}));
    RacePlayer balloon(RaceChallengeType::Balloon, 4, PlayerType::You);
    // The balloon key follows the round alone, 33 + 3 = 36 for round 4, so no place needs to be
    // set. The card reward is the same on every row and does not show which one was read.
    EXPECT_EQ(RaceAIHelp::GetRewardKey(balloon), "36");
    EXPECT_EQ(RaceAIHelp::GetCardRewards(balloon), (std::vector<int>{201, 1}));
    EXPECT_EQ(RaceAIHelp::GetRewardKey(RacePlayer(RaceChallengeType::None, 1, PlayerType::You)), "");
}

TEST_F(RaceTest, TimeBasedLevelsNeedTheServersAndFollowTheTable) {
    At(kThursday + kHour, 0);
    Race().OpenNewRace();
    const double start = clock.Now;
    // The same call gives 5 once the servers have answered. Until then it gives 0, so an
    // uncorrected device clock earns the rivals no levels.
    EXPECT_EQ(RaceAIHelp::GetLevelNumFromEndedTime(start - 1000, RacePlayerAbility::Pro, 5, 10), 0);
    HearServers();
    ASSERT_TRUE(ZDDateOnline::IsUpdated());
    // The levels do not grow evenly with time: 130 seconds give 2, 1000 seconds stop at 5, and 90
    // seconds give none. An ended time of 0 also gives 0, although it lies furthest back.
    EXPECT_EQ(RaceAIHelp::GetLevelNumFromEndedTime(start - 130, RacePlayerAbility::Pro, 5, 10), 2);
    EXPECT_EQ(RaceAIHelp::GetLevelNumFromEndedTime(start - 1000, RacePlayerAbility::Pro, 5, 10), 5);
    EXPECT_EQ(RaceAIHelp::GetLevelNumFromEndedTime(start - 90, RacePlayerAbility::Pro, 5, 10), 0);
    EXPECT_EQ(RaceAIHelp::GetLevelNumFromEndedTime(0, RacePlayerAbility::Pro, 5, 10), 0);
}

/// Plays a balloon round of level ends and views shown at fixed times, and writes down the racers after each.
class RaceRuns : public RaceTest {
public:
    std::string Play(uint64_t seed) {
        Launch();
        // Seeded after the launch and before the race opens, so that the draws for the rivals and
        // their levels start from the same state in each run.
        Engine::Random::SeedAll(seed);
        At(kThursday + 22 * kHour, 0);
        HearServers();
        Race().OpenNewRace();
        Race().JoinNextRace();
        std::string trace;
        for (int step = 0; step < 12; ++step) {
            // The waits grow from 45 to 265 seconds and add up to 31 minutes, which keeps the
            // whole run inside the balloon window opened at 22:00.
            clock.Now += 45 + step * 20;
            // Steps 2, 5, 8 and 11 only look at the race. Of the others, steps 1 and 9 end in a
            // lost level and the rest in a won one.
            if (step % 3 == 2) {
                Race().RoundCheckLevelProgress();
            } else {
                Race().RoundLevelEnded(step % 4 == 1, false);
            }
            for (const RacePlayer& racer : Race().GetRaceRound()->GetRacePlayers()) {
                trace += fmt::format("{}:{}/{}/{} ", racer.GetRaceTrackID(), static_cast<int>(racer.GetAbility()),
                                     racer.GetLevels(), racer.GetRanking());
            }
            trace += "\n";
        }
        return trace;
    }
};

TEST_F(RaceRuns, TheSameSeedAndTimesGiveTheSameRacersTwice) {
    const std::string first = Play(11);
    const std::string second = Play(11);
    EXPECT_EQ(first, second);
    // Each racer is written as track:ability/levels/place, so a number between two slashes can
    // only be a level count.
    EXPECT_NE(first.find("/1/"), std::string::npos) << "someone moves on";
    // A different seed must change the trace, or the equality above would also hold for rivals
    // that are not drawn at random at all.
    EXPECT_NE(first, Play(12));
}

TEST_F(RaceTest, AShortOrMissingArrayIsAContentErrorAndReadsAsAbsent) {
    std::string table = Table();
    // If the text to replace is not found, std::string::replace throws std::out_of_range, so a
    // change to the wording of Table's rows stops this test instead of leaving the table intact.
    const auto change = [&table](std::string_view from, std::string_view to) {
        table.replace(table.find(from), from.size(), to);
    };
    change(R"({"Id": 5, "Str": "60,60,60,60,60"})", R"({"Id": 5, "Str": "60,60"})");
    // Moving row 33 to the key 99 leaves the balloon's first round without a prize.
    change(R"({"Id": 33,)", R"({"Id": 99,)");
    Launch(table);
    EXPECT_EQ(RaceAIHelp::Table().GetArray("5"), nullptr);
    EXPECT_EQ(RaceAIHelp::GetLevelNumFromEndedTime(1, RacePlayerAbility::Bad, 0, 10), 0);
    const std::vector<std::string> faults = Log::TakeFaults();
    // One fault for each broken row, with the short array reported before the absent prize.
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_NE(faults[0].find("Key:5 needs 5 entries"), std::string::npos);
    EXPECT_NE(faults[1].find("no prize of round 1"), std::string::npos);
}

}  // namespace

}  // namespace Game
