#include <gtest/gtest.h>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/WorldClock.h"
#include "engine/net/Http.h"
#include "events/dig/MergeDessertData.h"
#include "events/duel/HamburgerConf.h"
#include "events/duel/HamburgerHelper.h"
#include "events/duel/HamburgerModule.h"
#include "events/duel/HamburgerViews.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDateOnline.h"
#include "host/headless/ScriptedHttp.h"
#include "main/Features.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"
#include "support/DuelRules.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
/// 2026-12-31 00:00 UTC, a Thursday.
constexpr int64_t kThursday = 1798675200;

class DuelTest : public SaveTest {
protected:
    DuelTest() { Launch(); }

    void Launch(const std::string& rules = DuelRules()) {
        Restart();
        UseCatalogue({{"Configs/Game/Global.json", "[]"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Game/Props.json", R"([{"Id": 1, "PropType": 5}, {"Id": 202, "PropType": 8}])"},
                      {"Configs/Game/HamburgerConf.json", rules}});
        RegisterFeatures();
        DataManager::CurrentUser().LocalZone = 0;
        MergeData::Current().MergeLevel = 4;
        SetLocal(kThursday + kDay + 10 * kHour);
    }

    static HamburgerModule& Duel() { return HamburgerModule::Current(); }

    /// Sets the device's clock, and lets the game see it as its second's tick does.
    void SetLocal(int64_t unixSeconds) {
        clock.Now = static_cast<double>(unixSeconds);
        WorldClock::Raise();
    }

    /// Lets the stand-in time servers answer, so that the server-corrected clock is known.
    void HearServers() {
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        network.Server = [this](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", clock.Now * 1000), ""};
        };
        ZDDateOnline::UpdateServerTime();
        Http::Deliver();
        // As the game takes their answer in, so that a later start in the same boot knows their time.
        WorldClock::Raise();
    }

    /// Opens the week and joins its first round.
    static void Join() {
        Duel().OpenHamburger();
        Duel().JoinNextHamburgerRound();
    }

    static void WinRound() { Duel().PlayerAddHamburgerNum(Duel().GetThisRoundHamburgerGoalNum()); }

    Host::ScriptedHttp network;
};

TEST_F(DuelTest, TheWeekOpensFromThursdayNineToSundayNineWhileNoDigRuns) {
    struct Case {
        int64_t at;  // seconds after Thursday 00:00 UTC, in zone 0
        bool digOpen;
        bool open;
    };
    const std::vector<Case> cases = {
        {20 * kHour + 3599, false, false},
        {21 * kHour, false, true},
        {21 * kHour, true, false},
        {2 * kDay, true, true},
        {3 * kDay + 20 * kHour + 3599, false, true},
        {3 * kDay + 21 * kHour, false, false},
        {5 * kDay, false, false},
    };
    for (const Case& each : cases) {
        SetLocal(kThursday + each.at);
        MergeDessertData::Current().IsOpen = each.digOpen;
        EXPECT_EQ(Duel().IsInOpenTime(), each.open) << each.at;
    }
    MergeDessertData::Current().IsOpen = false;
    SetLocal(kThursday + 3 * kDay + 20 * kHour);
    ASSERT_TRUE(Duel().CouldHamburgerOpen());
    Duel().OpenHamburger();
    EXPECT_EQ(Duel().EndDate - Duel().BeginDate, 4 * kHour) << "opened on Sunday at 20:00, it ends at midnight";
    EXPECT_TRUE(MergeDessertData::IsDuelOpen()) << "the dig's Sunday evening waits for it";
}

TEST_F(DuelTest, TheEmptyRoundOfANewRecordAndOfAnOpenedWeekHoldsBothSidesAndCountsAsNone) {
    // The first round's rival is always Bad here, so that its class and its pause would show through.
    std::string rules = DuelRules();
    const std::string first = R"({"Id": 17, "Str": "0,0,100,0,0"})";
    rules.replace(rules.find(first), first.size(), R"({"Id": 17, "Str": "0,0,0,0,100"})");
    Launch(rules);
    for (const bool opened : {false, true}) {
        if (opened) {
            Duel().OpenHamburger();
        }
        const HamburgerRound* empty = Duel().GetHamburgerRound();
        ASSERT_NE(empty, nullptr) << opened;
        EXPECT_EQ(empty->GetRoundId(), 0);
        ASSERT_NE(empty->GetHamburgerPlayerYou(), nullptr) << opened;
        const HamburgerPlayer* rival = empty->GetHamburgerPlayerNPC();
        ASSERT_NE(rival, nullptr) << "the empty round holds the rival too; opened: " << opened;
        EXPECT_EQ(rival->GetPlayerType(), PlayerType::NPC);
        EXPECT_EQ(rival->GetAbility(), HamburgerPlayerAbility::Bad);
        EXPECT_FALSE(rival->GetAvatarID().empty());

        EXPECT_FALSE(Duel().IsInHamburgerRound()) << opened;
        EXPECT_FALSE(Duel().IsInHamburgerRoundProgress());
        EXPECT_FALSE(Duel().HamburgerRoundFinish());
        EXPECT_EQ(Duel().GetNPCAvatarID(), "");
        EXPECT_EQ(Duel().GetCurAIAbility(), HamburgerPlayerAbility::Good);
        EXPECT_EQ(Duel().GetAISplashLevelCD(), 120);
        EXPECT_EQ(Duel().GetThisRoundHamburgerGoalNum(), 0);
        EXPECT_EQ(Duel().GetNextRoundRewards(), (std::vector<int>{1, 1}));
    }
    Duel().JoinNextHamburgerRound();
    EXPECT_EQ(Duel().GetRound(), 1) << "the empty round does not stand in the first one's way";
    EXPECT_EQ(Duel().GetCurAIAbility(), HamburgerPlayerAbility::Bad);
}

TEST_F(DuelTest, RoundsAreWonPaidAndLostAndTheGiftsFollowTheRoundsWon) {
    Join();
    EXPECT_EQ(Duel().GetThisRoundHamburgerGoalNum(), 10);
    EXPECT_TRUE(Duel().IsInHamburgerRoundProgress());
    Duel().PlayerAddHamburgerNum(25);
    EXPECT_EQ(Duel().GetPlayerHamburgerNum(), 10) << "cut to the goal";
    EXPECT_TRUE(Duel().RoundIsWin());
    EXPECT_TRUE(Duel().HasRewardToClaim());
    EXPECT_EQ(Duel().GetCurFinishRoundNum(), 0);
    Duel().JoinNextHamburgerRound();
    EXPECT_EQ(Duel().GetRound(), 1) << "an unpaid round is not left behind";

    Duel().RoundRewardClaimed();
    EXPECT_EQ(Duel().GetCurFinishRoundNum(), 1);
    ASSERT_TRUE(Duel().HaveCumRewardToClaim());
    EXPECT_EQ(Duel().GetCumRoundRewards(), (std::vector<int>{1, 100, 202, 2}));
    Duel().CumRoundRewardClaimed();
    EXPECT_FALSE(Duel().HaveCumRewardToClaim());

    // Round 2 lost twice: the same round again, with the losses counted; a win clears them.
    Duel().JoinNextHamburgerRound();
    EXPECT_EQ(Duel().GetRound(), 2);
    for (int lost = 1; lost <= 2; ++lost) {
        auto& round = const_cast<HamburgerRound&>(*Duel().GetHamburgerRound());
        round.GetHamburgerPlayerNPC()->doLevelEnded(false, 20);
        round.GetHamburgerPlayerNPC()->doLevelEnded(false, 20);
        ASSERT_TRUE(Duel().RoundIsLose());
        EXPECT_FALSE(Duel().HasRewardToClaim());
        Duel().JoinNextHamburgerRound();
        EXPECT_EQ(Duel().GetRound(), 2);
        EXPECT_EQ(Duel().LoseNum, lost);
    }
    WinRound();
    Duel().RoundRewardClaimed();
    Duel().JoinNextHamburgerRound();
    EXPECT_EQ(Duel().GetRound(), 3);
    EXPECT_EQ(Duel().LoseNum, 0);
}

// A clock set back before the opening expires the week's duel, as its rules say, and keeps the week joined: no second
// duel opens in it, neither on the clock set back, where it would end in the past, nor once the clock is right. Only a
// week opened under a clock that ran further ahead of the servers' than a week holds none once they tell the time.
TEST_F(DuelTest, AClockSetBackOpensNoSecondDuelInTheWeekUnlessAClockAheadOpenedIt) {
    const int64_t friday = kThursday + kDay + 10 * kHour;
    const auto serversSay = [this](int64_t world) {
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        network.Server = [world](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", world * 1000), ""};
        };
        ZDDateOnline::UpdateServerTime();
        Http::Deliver();
        ASSERT_TRUE(ZDDateOnline::IsUpdated());
    };
    for (const int64_t back : {7 * kDay, 19 * kDay}) {
        SCOPED_TRACE(back / kDay);
        files.Contents.clear();
        Launch();
        SetLocal(friday);
        Join();
        Duel().PlayerAddHamburgerNum(2);
        SetLocal(friday - back);
        ASSERT_TRUE(Duel().IsInOpenTime()) << "the clock set back lands in a duel's window";
        ASSERT_TRUE(Duel().CouldHamburgerClose()) << "behind its opening, the duel has expired";
        Duel().CloseHamburger();
        EXPECT_FALSE(Duel().CouldHamburgerOpen()) << "a duel opened now would end in the past";
        SetLocal(friday + kHour);
        EXPECT_FALSE(Duel().CouldHamburgerOpen()) << "the week has had its duel";
        EXPECT_EQ(Duel().JoinNum, 1);
        SetLocal(kThursday + 7 * kDay + 21 * kHour);
        EXPECT_TRUE(Duel().CouldHamburgerOpen()) << "the next week's";
    }
    // A week ahead is the next week's duel, not this one's: once the servers tell the time, this week's opens. Until
    // then, with no answer of theirs in this boot of the phone, the latest time seen is the world's.
    for (const bool online : {false, true}) {
        for (const int64_t ahead : {7 * kDay, 396 * kDay}) {
            SCOPED_TRACE(
                fmt::format("opened {} days ahead, put right {}", ahead / kDay, online ? "online" : "offline"));
            files.Contents.clear();
            Launch();
            SetLocal(friday + ahead);
            Join();
            Duel().CloseHamburger();
            SetLocal(friday);
            if (online) {
                serversSay(friday);
            }
            EXPECT_EQ(Duel().CouldHamburgerOpen(), online);
        }
    }
}

TEST_F(DuelTest, AWonRoundKeepsTheWeekOpenPastItsEndUntilPaidAndTheNinthCompletesIt) {
    Join();
    WinRound();
    SetLocal(Duel().EndDate + 1);
    EXPECT_TRUE(Duel().IsExpired());
    EXPECT_FALSE(Duel().CouldHamburgerClose()) << "its reward is still to be paid";
    Duel().RoundRewardClaimed();
    EXPECT_FALSE(Duel().CouldHamburgerClose()) << "and the gift of one round won";
    Duel().CumRoundRewardClaimed();
    EXPECT_TRUE(Duel().CouldHamburgerClose());
    Duel().CloseHamburger();
    EXPECT_FALSE(Duel().CouldHamburgerOpen()) << "Monday is closed";

    SetLocal(kThursday + 7 * kDay + 22 * kHour);
    Join();
    for (int round = 1; round <= 9; ++round) {
        ASSERT_EQ(Duel().GetRound(), round);
        WinRound();
        Duel().RoundRewardClaimed();
        if (Duel().HaveCumRewardToClaim()) {
            Duel().CumRoundRewardClaimed();
        }
        Duel().JoinNextHamburgerRound();
    }
    EXPECT_EQ(Duel().GetRound(), 9);
    EXPECT_TRUE(Duel().IsAllRaceComplete());
    EXPECT_TRUE(Duel().IsFinishAllRound());
    EXPECT_FALSE(Duel().GetNextRoundRewards());
    EXPECT_EQ(*Duel().HamburgerCumRoundReward, (std::vector<int>{1, 3, 6, 9}));
    EXPECT_TRUE(Duel().CouldHamburgerClose());
}

TEST_F(DuelTest, TheRivalCatchesUpWithTheServerTimeAndPlaysAtEachTurn) {
    Join();
    EXPECT_EQ(Duel().GetNPCHamburgerNum(), 0);
    Duel().RoundCheckLevelProgress();
    EXPECT_EQ(Duel().GetNPCHamburgerNum(), 0) << "nothing before the servers have answered";
    HearServers();
    Duel().RoundCheckLevelProgress();
    SetLocal(static_cast<int64_t>(clock.Now) + 120);
    Duel().RoundCheckLevelProgress();
    EXPECT_EQ(Duel().GetNPCHamburgerNum(), 0) << "two minutes are not yet more than the least time";
    SetLocal(static_cast<int64_t>(clock.Now) + 130);
    Duel().RoundCheckLevelProgress();
    EXPECT_EQ(Duel().GetNPCHamburgerNum(), 10) << "three levels due, and the first finishes round 1";
    EXPECT_TRUE(Duel().RoundIsLose());
    EXPECT_EQ(Duel().GetPlayerRanking(), 2);

    Duel().JoinNextHamburgerRound();
    Duel().RoundLevelEnded(false, true);
    EXPECT_EQ(Duel().GetNPCHamburgerNum(), 10) << "a timed turn plays one level";
    EXPECT_EQ(Duel().GetAISplashLevelCD(), 60) << "the pause of the Good class";
}

// The rival catches up by the servers' time wherever the game knows it: a start later in the boot in which they
// answered knows it with them silent, and the rival plays on by it. After a reboot with them silent it knows none: the
// rival waits on its last turn, and the next start that hears them counts from there.
TEST_F(DuelTest, TheRivalPlaysOnByTheServersTimeThatTheBootKeepsAndWaitsAfterAReboot) {
    for (const bool reboots : {false, true}) {
        SCOPED_TRACE(reboots ? "after a reboot" : "in the same boot");
        constexpr double kBooted = 5000;
        files.Contents.clear();
        clock.BootName = "boot 1";
        clock.Boot = kBooted;
        Launch();
        HearServers();
        Join();
        for (int round = 1; round <= 4; ++round) {
            WinRound();
            Duel().RoundRewardClaimed();
            Duel().JoinNextHamburgerRound();
        }
        ASSERT_EQ(Duel().GetThisRoundHamburgerGoalNum(), 50);
        const auto rivalsTurn = [] { return Duel().GetHamburgerRound()->GetHamburgerPlayerNPC()->GetLevelEndedTime(); };
        const int64_t turn = rivalsTurn();
        ASSERT_EQ(turn, static_cast<int64_t>(clock.Now));

        // Three hours on, in the same boot or in one begun a minute ago.
        clock.Boot = reboots ? 60 : kBooted + 3 * kHour;
        if (reboots) {
            clock.BootName = "boot 2";
        }
        Launch();
        SetLocal(turn + 3 * kHour);
        ASSERT_FALSE(ZDDateOnline::IsUpdated()) << "the servers are silent at this start";
        Duel().RoundCheckLevelProgress();
        if (!reboots) {
            EXPECT_EQ(Duel().GetNPCHamburgerNum(), 30) << "three hours: the most levels counted at once";
            EXPECT_EQ(rivalsTurn(), turn + 3 * kHour);
            continue;
        }
        EXPECT_EQ(Duel().GetNPCHamburgerNum(), 0) << "no time known, no level due";
        EXPECT_EQ(rivalsTurn(), turn) << "its last turn stays";
        *clock.Boot += 100;
        SetLocal(turn + 3 * kHour + 100);
        HearServers();
        Duel().RoundCheckLevelProgress();
        EXPECT_EQ(Duel().GetNPCHamburgerNum(), 30)
            << "counted from its last turn, not from the start that knew no time";
        EXPECT_EQ(rivalsTurn(), turn + 3 * kHour + 100);
    }
}

// The week opens, ends and expires by the clock that its rival catches up by: at a start later in the boot in which
// the servers answered, their time, with them silent and the device's clock set off. A week past its end in their
// time is over even where the device's clock has it still running, and one opened with the device's clock off runs to
// their Monday, on their time as on the next start's.
TEST_F(DuelTest, TheWeekOpensAndEndsByTheServersTimeThatTheBootKeeps) {
    static constexpr double kBooted = 5000;
    constexpr int64_t kHeard = kThursday + 2 * kDay + 10 * kHour;  // Saturday 10:00
    constexpr int64_t kMonday = kThursday + 4 * kDay;
    const auto hear = [this] {
        files.Contents.clear();
        clock.BootName = "boot 1";
        clock.Boot = kBooted;
        Launch();
        SetLocal(kHeard);
        HearServers();
    };
    // A start `passed` after their answer, in the same boot, with them silent and the device's clock `off` from theirs.
    const auto startLater = [this](int64_t passed, int64_t off) {
        clock.Boot = kBooted + static_cast<double>(passed);
        Launch();
        SetLocal(kHeard + passed + off);
        EXPECT_FALSE(ZDDateOnline::IsUpdated());
        EXPECT_EQ(WorldClock::Now(), kHeard + passed);
    };

    hear();
    Join();
    startLater(2 * kDay, -kDay);
    EXPECT_TRUE(Duel().IsExpired()) << "Monday 10:00 in the servers' time, Sunday on the device's clock";
    EXPECT_FALSE(Duel().IsInHamburgerRoundProgress());
    ASSERT_TRUE(Duel().CouldHamburgerClose());
    Duel().CloseHamburger();
    EXPECT_FALSE(Duel().CouldHamburgerOpen()) << "no week opens on the servers' Monday";

    for (const int64_t off : {-kDay, 2 * kDay}) {
        SCOPED_TRACE(off < 0 ? "the device's clock a day back" : "the device's clock two days ahead");
        hear();
        startLater(kHour, off);
        ASSERT_TRUE(Duel().CouldHamburgerOpen()) << "Saturday in the servers' time";
        Join();
        EXPECT_EQ(Duel().BeginDate, kHeard + kHour);
        EXPECT_EQ(Duel().EndDate, kMonday);
        EXPECT_FALSE(Duel().IsExpired());
        startLater(3 * kHour, 0);
        EXPECT_FALSE(Duel().IsExpired()) << "a later start with the device's clock right";
        HearServers();
        EXPECT_FALSE(Duel().IsExpired()) << "and once the servers answer";
        EXPECT_TRUE(Duel().IsInHamburgerRoundProgress());
    }
}

TEST_F(DuelTest, LossesMoveWeightFromTheStrongClassesToTheWeak) {
    struct Case {
        std::vector<int> weights;
        int losses;
        std::vector<int> strong;  // the three strong classes after the shift
        int shift;                // what the weak two gain together
    };
    const std::vector<Case> cases = {
        {{10, 20, 30, 20, 20}, 1, {9, 18, 28}, 5}, {{10, 20, 30, 20, 20}, 20, {10, 20, 30}, 0},
        {{2, 2, 1, 50, 45}, 2, {2, 2, 1}, 0},      {{4, 4, 4, 4, 4}, 1, {4, 4, 4}, 1},
        {{1, 1, 1, 1, 1}, 1, {1, 1, 1}, 0},        {{60, 60, 30, 20, 20}, 3, {48, 48, 24}, 29},
    };
    for (const Case& each : cases) {
        for (int draw = 0; draw < 20; ++draw) {
            const std::vector<int> adjusted = HamburgerAIHelp::AdjustAbilityProbability(each.weights, each.losses);
            ASSERT_EQ(adjusted.size(), 5U);
            EXPECT_EQ(std::vector<int>(adjusted.begin(), adjusted.begin() + 3), each.strong);
            const int weak = adjusted[3] + adjusted[4] - each.weights[3] - each.weights[4];
            EXPECT_EQ(weak, each.shift);
            EXPECT_GE(adjusted[3], each.weights[3]);
            EXPECT_GE(adjusted[4], each.weights[4]);
        }
    }
    EXPECT_EQ(HamburgerAIHelp::RandomSelectByProbability({}, {}), HamburgerPlayerAbility::Good);
    EXPECT_EQ(HamburgerAIHelp::RandomSelectByProbability({HamburgerPlayerAbility::Bad}, {0}),
              HamburgerPlayerAbility::Good);
}

TEST_F(DuelTest, MergesAndOrdersPayByPower) {
    const std::vector<std::pair<int, int>> merges = {{44, 0},  {45, 2},  {90, 2},   {91, 5},    {200, 5},
                                                     {201, 8}, {500, 8}, {501, 20}, {1500, 20}, {1501, 50}};
    for (const auto& [power, burgers] : merges) {
        EXPECT_EQ(HamburgerHelper::GetMergeHamburgerNumByPower(power), burgers) << power;
    }
    for (const auto& [power, burgers] : std::vector<std::pair<int, int>>{{23, 0}, {24, 5}, {47, 5}, {48, 10}}) {
        EXPECT_EQ(HamburgerHelper::GetHamburgerRewardNum(power), burgers) << power;
    }
}

TEST_F(DuelTest, ACardPackOfTheGiftsIsPutOnTheBoardOnceForEachOfItsCount) {
    MergeData::Current().TopRewardsListTop.clear();
    HamburgerMainView::ClaimRewards({202, 2});
    const int pack = MergeHelper::GetCardPackChessId(static_cast<PropID>(202));
    EXPECT_EQ(MergeData::Current().TopRewardsListTop, (std::vector<int>{pack, pack}));
}

TEST_F(DuelTest, ARowTheRulesCannotUseIsAContentErrorAndTheRivalFallsBack) {
    std::string rules = DuelRules("60,60");
    Launch(rules);
    Join();
    const std::vector<std::string> faults = Log::TakeFaults();
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("HamburgerConf Key:3 needs 5 entries"), std::string::npos) << faults.front();
    EXPECT_EQ(HamburgerAIHelp::GetLevelNumFromEndedTime(1, HamburgerPlayerAbility::Good, false), 0);
}

TEST_F(DuelTest, TheRecordComesBackAsSaved) {
    Join();
    Duel().PlayerAddHamburgerNum(4);
    Duel().AddCumRoundReward(1);
    ZDEncoder before;
    Duel().EncodeWithCoder(before);
    HamburgerModule::Unload();
    ZDEncoder after;
    Duel().EncodeWithCoder(after);
    EXPECT_EQ(after.Text(), before.Text());
    EXPECT_EQ(Duel().GetPlayerHamburgerNum(), 4);
    EXPECT_EQ(Duel().GetNPCAvatarID().empty(), false);
}

}  // namespace
}  // namespace Game
