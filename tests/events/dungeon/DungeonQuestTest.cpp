#include <gtest/gtest.h>

#include <numeric>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/time/WorldClock.h"
#include "engine/core/Random.h"
#include "engine/net/Http.h"
#include "events/dungeon/DungeonQuestButton.h"
#include "events/dungeon/DungeonQuestData.h"
#include "events/dungeon/DungeonQuestHelp.h"
#include "events/dungeon/RegisterDungeon.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDateOnline.h"
#include "home/screen/HomeHooks.h"
#include "home/tasks/MainTaskFactory.h"
#include "host/headless/ScriptedHttp.h"
#include "host/headless/VirtualClock.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
/// 2027-01-04 00:00 UTC, a Monday.
constexpr int64_t kMonday = 1798934400;
constexpr int64_t kTokyo = 9 * kHour;

int Sum(const std::vector<int>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

class DungeonTest : public SaveTest {
protected:
    DungeonTest() {
        UseCatalogue({{"Configs/Game/Global.json", "[]"}, {"Configs/Game/BuildUnlockConf.json", "[]"}});
        RegisterDungeon();
        DataManager::Instance().InitFinished();
        DataManager::CurrentUser().UnlockedLevelID = 60;
        At(kMonday + 10 * kHour, 0);
    }

    static DungeonQuestData& Quest() { return DungeonQuestData::Current(); }

    /// Sets the device clock to a local time in the given zone.
    void At(int64_t local, int64_t zone) {
        clock.Zone = [zone](int64_t) { return static_cast<int>(zone); };
        clock.Now = static_cast<double>(local - zone);
    }

    /// Opens the quest as the start task does, and starts a round.
    static DungeonQuestRound& StartRound() {
        Quest().CheckOpen();
        Quest().CheckResetQuest();
        EXPECT_TRUE(Quest().StartChallenge(DataManager::CurrentUser().CurrentLevelID()));
        return *Quest().GetQuestRound();
    }

    /// Opens today's window, then sets the clock a day ahead, where the next day's window begins.
    void BeginTheNextDaysWindow() {
        Quest().CheckOpen();
        Quest().CheckResetQuest();
        clock.Now += 25 * kHour;
        Quest().CheckResetQuest();
        ASSERT_EQ(Quest().GetJoinNum(), 2);
    }

    /// Closes the quest on a won round whose pot was claimed, as its end task does: it is shut with one win counted.
    static void CloseTheWonQuest() {
        ASSERT_TRUE(Quest().IsReadyToClose());
        Quest().CheckClose();
        EXPECT_FALSE(Quest().IsOpen());
        EXPECT_EQ(Quest().GetWinNum(), 1);
    }

    /// Plays levels of the round: true for a win.
    static void Play(std::initializer_list<bool> results) {
        for (const bool won : results) {
            Quest().LevelStart();
            won ? Quest().LevelSuccess() : Quest().LevelFail();
            Quest().GetQuestRound()->Syn();
        }
    }

    static std::string Saved(const IZDCoding& record) {
        ZDEncoder coder;
        record.EncodeWithCoder(coder);
        return coder.Text();
    }
};

TEST(DungeonPrize, ThePotIsSharedInTensRoundedUp) {
    const std::vector<std::pair<int, int>> table = {{0, 0},    {1, 10000}, {2, 5000}, {3, 3340}, {6, 1670},
                                                    {7, 1430}, {11, 910},  {21, 480}, {25, 400}, {100, 100}};
    for (const auto& [players, coins] : table) {
        EXPECT_EQ(DungeonRoundProgress::GetRewardCoinsWithPlayers(players), coins) << players << " players";
    }
}

TEST_F(DungeonTest, EveryFieldAddsUpToTheNinetyNineRivals) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Engine::Random::SeedAll(seed);
        const int level = 56 + static_cast<int>(seed) * 3;
        const DungeonRoundProgress progress(level, 1, static_cast<int>(seed % 3));
        ASSERT_EQ(progress.GetFailPlayersWithLevels().size(), 7U);
        EXPECT_EQ(progress.GetFinalOtherPlayers() + Sum(progress.GetFailPlayersWithLevels()), 99) << seed;
        EXPECT_LE(progress.GetFinalOtherPlayers(), DungeonQuestHelp::MaxFinalOtherPlayers);
        EXPECT_EQ(progress.GetRemainOtherPlayerNum(0), 99);
        EXPECT_EQ(progress.GetRemainOtherPlayerNum(7), progress.GetFinalOtherPlayers());
        EXPECT_EQ(progress.GetRemainOtherPlayerNum(9), progress.GetFinalOtherPlayers());
        if (seed % 3 == 0) {
            // Before the first win the player meets six to ten finishers, so the prize lies between 1430 and 910.
            EXPECT_GE(progress.GetFinalOtherPlayers(), 6);
            EXPECT_LE(progress.GetFinalOtherPlayers(), 10);
            EXPECT_GE(progress.GetFinalRewardCoins(), 910);
            EXPECT_LE(progress.GetFinalRewardCoins(), 1430);
        }
    }
}

TEST_F(DungeonTest, NoRivalFallsAtTheRoundsGoldLevel) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Engine::Random::SeedAll(seed);
        // Round levels 1 to 7 are levels 96 to 102; level 100 is the fifth.
        const DungeonRoundProgress progress(96, 1, 0);
        EXPECT_EQ(progress.GetFailOtherPlayerNumForLevel(5), 0) << seed;
        EXPECT_EQ(progress.GetFinalOtherPlayers() + Sum(progress.GetFailPlayersWithLevels()), 99);
    }
}

TEST_F(DungeonTest, TheScheduleIsSavedAsBarredTextAndReadLoosely) {
    DungeonRoundProgress progress;
    progress.SetFieldForTest(15, {12, 30, 20, 9, 6, 5, 2});
    const std::string text = Saved(progress);
    EXPECT_NE(text.find(R"("3":"12|30|20|9|6|5|2")"), std::string::npos) << text;

    const JsonData loose = *JsonData::Parse(R"({"1": 20, "3": "10|x|30"})");
    DungeonRoundProgress read;
    read.InitWithCoder(ZDDecoder(loose));
    EXPECT_EQ(read.GetFailPlayersWithLevels(), (std::vector<int>{10, 0, 30}));
    EXPECT_EQ(read.GetFailOtherPlayerNumForLevel(4), 0);
    EXPECT_EQ(read.GetRemainOtherPlayerNum(3), 59);
}

TEST_F(DungeonTest, ANewPlayerAtLevel56FindsTheQuestOpenAndDueAtOnce) {
    DataManager::CurrentUser().UnlockedLevelID = 55;
    Quest().CheckOpen();
    EXPECT_FALSE(Quest().IsOpen());
    DataManager::CurrentUser().UnlockedLevelID = 56;
    Quest().CheckOpen();
    ASSERT_TRUE(Quest().IsOpen());
    EXPECT_TRUE(Quest().IsExpired()) << "the first window starts when it is found expired";
    Quest().CheckResetQuest();
    EXPECT_EQ(Quest().GetJoinNum(), 1);
    EXPECT_FALSE(Quest().IsExpired());
    EXPECT_EQ(Quest().GetEndDate(), static_cast<double>(TimeUtil::Tomorrow()));
    EXPECT_TRUE(Quest().ShouldAutoPopup());
}

// A start on a clock set back a day or a month writes no window from it: once the clock is right again the day's window
// runs on to its midnight, and no second one opens in the day. Meanwhile its countdown shows no more than it lasts.
TEST_F(DungeonTest, AClockSetBackAndPutRightKeepsTheDaysWindow) {
    Quest().CheckOpen();
    Quest().CheckResetQuest();
    ASSERT_EQ(Quest().GetJoinNum(), 1);
    for (const int64_t back : {24 * kHour, 30 * 24 * kHour}) {
        At(kMonday + 10 * kHour - back, 0);
        Quest().AbsorbClockSetBack();
        Quest().UpdateStatus();
        Quest().CheckResetQuest();
        EXPECT_EQ(Quest().ShownSecondsLeft(), 14 * kHour) << back;
        At(kMonday + 10 * kHour, 0);
        Quest().AbsorbClockSetBack();
        Quest().UpdateStatus();
        Quest().CheckResetQuest();
        EXPECT_EQ(Quest().GetJoinNum(), 1) << back;
        EXPECT_EQ(Quest().ShownSecondsLeft(), 14 * kHour) << back;
    }
}

// A round keeps the 24 hours from its start through a clock set back and put right: while the clock is behind, its
// countdown shows no more than the round lasts, and nothing of the moved clock is kept, so that once it is right the
// floors climbed still count and a won round closes the quest on the day it began.
TEST_F(DungeonTest, ARoundKeepsItsEndThroughAClockSetBackAndPutRight) {
    for (const int64_t back : {3 * kHour, 24 * kHour, 30 * 24 * kHour}) {
        SCOPED_TRACE(back);
        files.Contents.clear();
        Quest() = DungeonQuestData();
        At(kMonday + 10 * kHour, 0);
        DungeonQuestRound& round = StartRound();
        const double end = round.GetEndDate();
        Play({true, true, true});
        clock.Now += 2 * kHour;

        clock.Now -= static_cast<double>(back);
        EXPECT_LE(round.GetLeftTime(), 24 * kHour);
        EXPECT_TRUE(Quest().IsOpenAndActive());
        HomeHooks::Instance().Entering.Run();
        Quest().CheckResetQuest();
        DataManager::SaveUserData();

        clock.Now += static_cast<double>(back + kMinute);
        EXPECT_EQ(round.GetEndDate(), end);
        EXPECT_FALSE(round.IsFailed());
        EXPECT_FALSE(Quest().IsExpired());
        Quest().CheckResetQuest();
        EXPECT_FALSE(Quest().IsInCoolTime());
        EXPECT_EQ(round.GetLevelPassed(), 3);

        Play({true, true, true, true});
        ASSERT_TRUE(round.IsWin());
        round.DidClaimFinalRewards();
        EXPECT_TRUE(Quest().IsReadyToClose()) << "the round began in this window";
    }
}

// A clock set a day ahead begins the next day's window; once it is back, a round won today still closes the quest for
// the day, and no second round pays a second pot.
TEST_F(DungeonTest, AWindowBegunByAClockAheadLetsTheDaysWinCloseTheQuest) {
    ASSERT_NO_FATAL_FAILURE(BeginTheNextDaysWindow());
    clock.Now -= 25 * kHour;
    DungeonQuestRound& round = StartRound();
    Play({true, true, true, true, true, true, true});
    ASSERT_TRUE(round.IsWin());
    round.DidClaimFinalRewards();
    ASSERT_NO_FATAL_FAILURE(CloseTheWonQuest());
    Quest().CheckOpen();
    EXPECT_FALSE(Quest().StartChallenge(60)) << "not again on the same day";
}

// The round too may begin under the clock ahead: once the clock is back and the round is won that day, it still closes
// the quest for the day.
TEST_F(DungeonTest, ARoundBegunByAClockAheadClosesTheQuestWhenWonOnceTheClockIsBack) {
    ASSERT_NO_FATAL_FAILURE(BeginTheNextDaysWindow());
    DungeonQuestRound& round = StartRound();
    Play({true, true});
    clock.Now -= 25 * kHour;
    Quest().CheckResetQuest();
    Play({true, true, true, true, true});
    ASSERT_TRUE(round.IsWin());
    round.DidClaimFinalRewards();
    ASSERT_NO_FATAL_FAILURE(CloseTheWonQuest());
    Quest().CheckOpen();
    EXPECT_FALSE(Quest().IsOpen()) << "the round counts for the day it was played on: not again today";
    Quest().CheckClose();
    EXPECT_EQ(Quest().GetWinNum(), 1) << "one round won";
    clock.Now += 24 * kHour;
    Quest().CheckOpen();
    EXPECT_TRUE(Quest().IsOpen()) << "the next day's";
}

TEST_F(DungeonTest, SevenWonLevelsWinThePotAndCloseTheQuestForTheDay) {
    DungeonQuestRound& round = StartRound();
    EXPECT_FALSE(Quest().StartChallenge(60)) << "one round at a time";
    Play({true, true, true, true, true, true});
    EXPECT_EQ(round.GetCurrentTotalPlayers(), round.GetCurrentOtherPlayers() + 1);
    Quest().LevelStart();
    Quest().LevelSuccess();
    EXPECT_TRUE(round.IsWin());
    EXPECT_TRUE(round.HasRewardsToClaim());
    EXPECT_TRUE(Quest().IsOpenAndActive()) << "the win still has to be shown";
    EXPECT_EQ(Quest().GetWinNum(), 0);
    round.Syn();
    round.DidClaimFinalRewards();
    EXPECT_EQ(round.GetEndDate(), 0);
    ASSERT_NO_FATAL_FAILURE(CloseTheWonQuest());
    Quest().CheckOpen();
    EXPECT_FALSE(Quest().IsOpen()) << "not again on the same day";
}

TEST_F(DungeonTest, ALostLevelEndsTheRoundAndAnyLaterResultChangesNothing) {
    DungeonQuestRound& round = StartRound();
    Play({true, true, false});
    EXPECT_EQ(round.GetLevelPassed(), 3);
    EXPECT_TRUE(round.GetIsLevelFailed());
    EXPECT_EQ(round.GetCurrentTotalPlayers(), round.GetCurrentOtherPlayers());
    const std::string before = Saved(round);
    Quest().LevelSuccess();
    Quest().LevelFail();
    EXPECT_EQ(Saved(round), before);
}

TEST_F(DungeonTest, TheShownValuesLagOneLevelUntilTheRoundIsMarkedShown) {
    DungeonQuestRound& round = StartRound();
    Play({true, true});
    Quest().LevelStart();
    Quest().LevelSuccess();
    EXPECT_EQ(round.GetLevelPassedDisplay(), 2);
    EXPECT_EQ(round.GetCurrentOtherPlayersDisplay(), round.GetRoundProgress()->GetRemainOtherPlayerNum(2));
    EXPECT_EQ(round.GetCurrentTotalPlayersDisplay(), round.GetCurrentOtherPlayersDisplay() + 1);
    round.Syn();
    EXPECT_EQ(round.GetLevelPassedDisplay(), 3);
    EXPECT_EQ(round.GetCurrentTotalPlayersDisplay(), round.GetCurrentOtherPlayers() + 1);
}

TEST_F(DungeonTest, ALossCoolsForHalfAnHourAndThenTheStartPopupIsDueAtOnce) {
    StartRound();
    Play({true, false});
    Quest().EnterCoolTime();
    ASSERT_TRUE(Quest().IsOpenAndInCoolTime());
    EXPECT_EQ(Quest().GetEndDate(), clock.Now + 1800);
    EXPECT_FALSE(Quest().StartChallenge(60));
    clock.Now += 1799;
    Quest().CheckCoolTimeFinish();
    EXPECT_TRUE(Quest().IsOpenAndInCoolTime());
    clock.Now += 1;
    Quest().CheckCoolTimeFinish();
    EXPECT_FALSE(Quest().IsInCoolTime());
    EXPECT_EQ(Quest().GetNextPopTime(), TimeUtil::Now());
    EXPECT_TRUE(Quest().StartChallenge(60));
}

TEST_F(DungeonTest, ALevelLeftByAKillLosesTheRoundOnTheNextHomeEntry) {
    StartRound();
    Play({true});
    Quest().LevelStart();
    HomeHooks::Instance().Entering.Run();
    EXPECT_TRUE(Quest().GetIsLevelFailed());
    EXPECT_TRUE(Quest().GetQuestRound()->GetIsSyneded());
    EXPECT_TRUE(Quest().IsOpenAndInCoolTime());
}

TEST_F(DungeonTest, ALossShownLateIsCooledFromTheRoundsEnd) {
    DungeonQuestRound& round = StartRound();
    const double end = round.GetEndDate();
    clock.Now = end - 10 * kMinute;
    Quest().LevelStart();
    Quest().LevelFail();
    clock.Now = end + 2 * kHour - 10 * kMinute;
    HomeHooks::Instance().Entering.Run();
    EXPECT_EQ(Quest().GetCoolBeginDate(), end);
    EXPECT_TRUE(Quest().IsExpired()) << "the cool time has already run out";
    Quest().CheckCoolTimeFinish();
    EXPECT_FALSE(Quest().IsInCoolTime());
}

// The day of a won round and of the last automatic popup is the player's own calendar day, in every zone: just after
// local midnight in Tokyo the UTC date is still the day before.
TEST_F(DungeonTest, TheQuestReopensOnTheNextLocalDayEvenWhileUtcIsStillOnTheOldOne) {
    At(kMonday + 23 * kHour, kTokyo);
    DungeonQuestRound& round = StartRound();
    Play({true, true, true, true, true, true, true});
    round.DidClaimFinalRewards();
    Quest().CheckClose();
    ASSERT_FALSE(Quest().IsOpen());
    At(kMonday + 23 * kHour + 50 * kMinute, kTokyo);
    EXPECT_FALSE(Quest().IsReadyToOpen());
    At(kMonday + 25 * kHour, kTokyo);
    EXPECT_TRUE(Quest().IsReadyToOpen()) << "local Tuesday 01:00, UTC Monday 16:00";
}

TEST_F(DungeonTest, TheAutomaticPopupComesOncePerLocalDay) {
    At(kMonday + 23 * kHour, kTokyo);
    Quest().CheckOpen();
    Quest().CheckResetQuest();
    ASSERT_TRUE(Quest().ShouldAutoPopup());
    Quest().DidAutoPopup();
    At(kMonday + 23 * kHour + 30 * kMinute, kTokyo);
    EXPECT_FALSE(Quest().ShouldAutoPopup());
    At(kMonday + 24 * kHour + 30 * kMinute, kTokyo);
    Quest().CheckResetQuest();
    EXPECT_TRUE(Quest().ShouldAutoPopup()) << "local Tuesday 00:30, UTC Monday 15:30";
}

TEST_F(DungeonTest, PlayOnSpendingPushesRivalsOutWithoutBreakingTheField) {
    Engine::Random::SeedAll(5);
    DungeonQuestRound& round = StartRound();
    DungeonRoundProgress& progress = *round.GetRoundProgress();
    progress.SetFieldForTest(10, {30, 20, 15, 10, 8, 4, 2});
    Play({true, true, true, true, true, true});
    // In round level 7 every removed rival falls at level 7.
    for (int purchase = 0; purchase < 6; ++purchase) {
        Quest().LevelStart();
        Quest().AddPlayonPurchaseUSD(1.99f);
    }
    EXPECT_LT(progress.GetFinalOtherPlayers(), 10);
    EXPECT_GE(progress.GetFinalOtherPlayers(), 1) << "spending never leaves the player alone at the end";
    EXPECT_EQ(progress.GetFailOtherPlayerNumForLevel(7), 2 + 10 - progress.GetFinalOtherPlayers());
    EXPECT_EQ(progress.GetFinalOtherPlayers() + Sum(progress.GetFailPlayersWithLevels()), 99);
    EXPECT_EQ(progress.GetPlayOnPaidTimes(), 6);
    Quest().LevelSuccess();
    const int paid = progress.GetPlayOnPaidTimes();
    Quest().AddPlayonPurchaseUSD(1.99f);
    EXPECT_EQ(progress.GetPlayOnPaidTimes(), paid) << "nothing is counted after the seventh level";
}

TEST_F(DungeonTest, SpendingTooSmallToBuyARemovalIsKeptForTheNextPlayOn) {
    DungeonRoundProgress progress;
    progress.SetFieldForTest(10, {30, 20, 15, 10, 8, 4, 2});
    // With ten rivals at the end each finisher takes 910 coins, and one rival fewer makes it 1000.
    progress.AddPlayonCoins(50, 1);
    EXPECT_EQ(progress.GetPlayOnUsedCoinsWithExtraRewards(), 50);
    EXPECT_EQ(progress.GetPlayonCoins(), 50);
    EXPECT_EQ(progress.GetFinalOtherPlayers(), 10);
}

MainTask TaskOf(EMainTaskType kind) {
    const std::vector<MainTask> tasks = MainTaskFactory::Registered();
    return *std::ranges::find(tasks, kind, &MainTask::TaskType);
}

TEST_F(DungeonTest, TheStartPopupComesOnceALocalDayAndAgainAsSoonAsACoolTimeEnds) {
    const MainTask start = TaskOf(EMainTaskType::DungeonQuestStart);
    ASSERT_TRUE(start.IsEnable()) << "opened, its first window started, and due";
    EXPECT_TRUE(Quest().IsOpen());
    Quest().SetNextPopTime();
    EXPECT_FALSE(start.IsEnable());
    clock.Now += 13 * kHour;
    EXPECT_FALSE(start.IsEnable()) << "still the same local day";
    EXPECT_TRUE(Quest().StartChallenge(60));
    Play({true, false});
    Quest().EnterCoolTime();
    EXPECT_FALSE(start.IsEnable());
    clock.Now += 1800;
    EXPECT_TRUE(start.IsEnable()) << "the cool time is over, and the popup is due at once";
    EXPECT_FALSE(Quest().IsInCoolTime());
}

TEST_F(DungeonTest, TheRewardTaskBringsAWonRoundThatWasNotShown) {
    const MainTask reward = TaskOf(EMainTaskType::DungeonQuestReward);
    StartRound();
    Play({true, true, true, true, true, true});
    EXPECT_FALSE(reward.IsEnable());
    Quest().LevelStart();
    Quest().LevelSuccess();
    EXPECT_TRUE(reward.IsEnable());
    Quest().GetQuestRound()->DidClaimFinalRewards();
    EXPECT_FALSE(reward.IsEnable());
}

// A record of the builds before keeps no ledger: a won round that it shows paid, in a quest closed on its win, enters
// its pot and its win, so that the first start of this build neither pays nor counts them again.
TEST_F(DungeonTest, ARecordOfTheBuildsBeforeEntersThePotItPaidAndTheWinItCounted) {
    for (const bool isOpen : {false, true}) {
        auto round = std::make_unique<DungeonQuestRound>();
        round->SetBeginDateForTest(clock.Now - 2 * kHour);
        round->SetLevelsForTest(DungeonQuestHelp::TotalLevelNum, false, true);
        round->DidClaimFinalRewards();
        DungeonQuestData old;
        if (isOpen) {
            old.CheckOpen();
        }
        old.StageRound(std::move(round));
        const JsonData saved = JsonData::Parse(Saved(old)).value();
        DungeonQuestData read;
        read.InitWithCoder(ZDDecoder(saved));
        EXPECT_TRUE(read.GetLedger().HasPaid(WorldClock::Today(), DungeonQuestData::PotReward)) << isOpen;
        EXPECT_EQ(read.GetLedger().HasPaid(WorldClock::Today(), DungeonQuestData::WinReward), !isOpen)
            << "a quest still open on its win counts it when it closes";
    }
}

// A second won round in a window whose pot was paid, as a quest left open by a close that the clock kept from coming,
// pays nothing and shows no prize, and is claimed so that nothing waits for it.
TEST_F(DungeonTest, ASecondWinInAPaidWindowPaysNothing) {
    DungeonQuestRound& first = StartRound();
    Play({true, true, true, true, true, true, true});
    EXPECT_TRUE(Quest().IsPotDue());
    EXPECT_EQ(Quest().ClaimPot(), first.GetFinalRewardCoins());
    auto second = std::make_unique<DungeonQuestRound>(60, Quest().GetJoinNum(), 1);
    second->SetLevelsForTest(DungeonQuestHelp::TotalLevelNum, false, true);
    Quest().StageRound(std::move(second));
    EXPECT_FALSE(Quest().IsPotDue());
    EXPECT_EQ(Quest().ClaimPot(), 0);
    EXPECT_FALSE(Quest().GetQuestRound()->HasRewardsToClaim());
}

TEST(DungeonButton, TheRingShowsAFirstLevelAndANearlyDoneRound) {
    const std::vector<std::pair<int, float>> table = {{0, 0},        {1, 0.2f},     {2, 2.0f / 7}, {3, 3.0f / 7},
                                                      {4, 4.0f / 7}, {5, 5.0f / 7}, {6, 0.8f},     {7, 1}};
    for (const auto& [passed, fill] : table) {
        EXPECT_FLOAT_EQ(DungeonQuestButton::ProgressFill(static_cast<float>(passed) / 7), fill) << passed;
    }
}

/// A round started and played at fixed times, written down in full.
std::string PlayedRound(uint64_t seed) {
    Engine::Random::SeedAll(seed);
    DungeonQuestData::Current().ClearQuestRound();
    DungeonQuestData::Current().StartChallenge(70);
    DungeonQuestRound& round = *DungeonQuestData::Current().GetQuestRound();
    round.LevelSuccess();
    round.AddPlayonCoins(900);
    round.GetCurrentOtherPlayerAvatars();
    ZDEncoder coder;
    round.EncodeWithCoder(coder);
    return coder.Text();
}

TEST_F(DungeonTest, TheSameSeedAndTimesGiveTheSameDungeonTwice) {
    Quest().CheckOpen();
    Quest().CheckResetQuest();
    const std::string first = PlayedRound(21);
    EXPECT_EQ(first, PlayedRound(21));
    EXPECT_NE(first, PlayedRound(22));
}

}  // namespace

}  // namespace Game

namespace Game {
namespace {

constexpr int64_t kDay = 24 * kHour;

/// The quest played through starts of the game on a device whose clock the player moves, with the time servers
/// answering each start or silent: a boot clock that the moves leave alone, as a phone's.
class DungeonClockTest : public DungeonTest {
protected:
    DungeonClockTest() {
        ports.Provide<ClockPort>(device);
        ports.Provide<HttpPort>(network);
        for (int endpoint = 1; endpoint <= 4; ++endpoint) {
            settings.Set(fmt::format("kZDDateServerTimeUrl{}", endpoint), fmt::format("https://time{}.test", endpoint));
        }
        network.Server = [this](const HttpRequest&) {
            return isOnline ? HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", world * 1000), ""}
                            : HttpResponse{503, "", ""};
        };
        device.SetUnixSeconds(static_cast<double>(world));
        Start();
    }

    /// Quits without a word, as a player does, and starts again: the records are read, the servers asked, and the
    /// start's tasks and the home screen's entry run.
    void Start(bool isNewPlayer = false) {
        if (isNewPlayer) {
            files.Contents.clear();
        } else {
            DataManager::SaveUserData();
        }
        Restart();
        RegisterDungeon();
        DataManager::Instance().InitFinished();
        DataManager::CurrentUser().UnlockedLevelID = 60;
        WorldClock::Start();
        ZDDateOnline::UpdateServerTime();
        for (int endpoint = 0; endpoint < 4 && ZDDateOnline::IsUpdating(); ++endpoint) {
            Http::Deliver();
        }
        TaskOf(EMainTaskType::DungeonQuestStart).IsEnable();
        HomeHooks::Instance().Entering.Run();
        DataManager::SaveUserData();
    }

    /// Lets real time pass.
    void Pass(int64_t seconds) {
        world += seconds;
        device.Advance(static_cast<double>(seconds));
    }

    /// Sets the device's clock off the world's by so much.
    void Off(int64_t seconds) { device.SetUnixSeconds(static_cast<double>(world + seconds)); }

    /// Plays a round, when the quest lets one start, through so many won levels; after the seventh the prize is
    /// claimed as the main view claims it. Answers whether a round started.
    bool PlayRound(int levels = DungeonQuestHelp::TotalLevelNum) {
        if (!Quest().IsOpen() || !Quest().StartChallenge(60)) {
            return false;
        }
        Play(std::vector<bool>(static_cast<size_t>(levels), true));
        ClaimIfWon();
        return true;
    }

    void PlayOn(int levels) {
        Play(std::vector<bool>(static_cast<size_t>(levels), true));
        ClaimIfWon();
    }

    void ClaimIfWon() {
        DungeonQuestRound* round = Quest().GetQuestRound();
        if (round && round->HasRewardsToClaim()) {
            coins += Quest().ClaimPot();
            Quest().CheckClose();
            DataManager::SaveUserData();
        }
    }

    static void Play(const std::vector<bool>& results) {
        for (const bool won : results) {
            Quest().LevelStart();
            won ? Quest().LevelSuccess() : Quest().LevelFail();
            Quest().GetQuestRound()->Syn();
        }
    }

    /// Begins a case: a new player, the servers answering and the clock right, plays the day's round through.
    /// Answers the windows the quest has run, or -1 where no round started.
    int BeginCase() {
        caseBegun = world;
        coins = 0;
        isOnline = true;
        device.Zone = nullptr;
        Off(0);
        Start(true);
        return PlayRound() ? Quest().GetJoinNum() : -1;
    }

    /// The next case two weeks after the one before began, at the same time of day.
    void NextCase() { Pass(14 * kDay - (world - caseBegun)); }

    /// 2026-12-29 10:00 UTC, a Tuesday.
    int64_t world = 1798538400;
    int64_t caseBegun = 0;
    bool isOnline = true;
    int coins = 0;
    Host::VirtualClock device{0};
    Host::ScriptedHttp network;
};

// The start popup shown under a clock an hour ahead across midnight waits for that clock's next midnight, a day and
// a half hour away once the clock is right: it is over at the world's next midnight, and the popup comes on the next
// day, online and offline.
TEST_F(DungeonClockTest, TheStartPopupShownAnHourAheadAcrossMidnightComesTheNextDay) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        isOnline = true;
        Off(0);
        Start(true);
        Pass(kDay - world % kDay - 30 * kMinute);
        Off(kHour);
        isOnline = online;
        Start();
        ASSERT_TRUE(TaskOf(EMainTaskType::DungeonQuestStart).IsEnable()) << "its first popup of the day";
        Quest().SetNextPopTime();
        Off(0);
        Pass(kMinute);
        Start();
        EXPECT_FALSE(TaskOf(EMainTaskType::DungeonQuestStart).IsEnable()) << "shown today";
        Pass(40 * kMinute);
        Start();
        EXPECT_TRUE(TaskOf(EMainTaskType::DungeonQuestStart).IsEnable()) << "the next day";
        Pass(3 * kDay);
    }
}

// However the clock goes back and forward, online or off, with two starts on each side, and wherever the phone's zone
// is moved, a day's pot is paid once and its win counted once; the next day's round pays the next day's.
TEST_F(DungeonClockTest, ADaysPotIsPaidOnceAndItsWinCountedOnceWhateverTheClock) {
    struct Case {
        const char* what;
        int64_t back;
        bool isOnline;
        int zoneHours = 0;
        int64_t later = 0;
    };
    const Case cases[] = {
        {"a day back, online", kDay, true},
        {"a day back, offline", kDay, false},
        {"a week back, online", 7 * kDay, true},
        {"a week back, offline", 7 * kDay, false},
        // Won at 10:00 UTC; at 13:00 it is the next day at +13.
        {"three hours on, moved to +13", 0, true, 13, 3 * kHour},
        {"three hours on, moved to +13, offline", 0, false, 13, 3 * kHour},
        {"moved to +5 and a day back, online", kDay, true, 5},
        {"moved to +5 and a day back, offline", kDay, false, 5},
        {"moved to -11 and a day back", kDay, true, -11},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int windows = BeginCase();
        ASSERT_GE(windows, 0);
        const int pot = coins;
        ASSERT_GT(pot, 0);
        Pass(each.later);
        device.Zone = [offset = each.zoneHours * static_cast<int>(kHour)](int64_t) { return offset; };
        for (int cycle = 0; cycle < 2; ++cycle) {
            isOnline = each.isOnline;
            Pass(kMinute);
            Off(-each.back);
            for (int start = 0; start < 2; ++start) {
                Start();
                PlayRound();
            }
            Off(0);
            for (int start = 0; start < 2; ++start) {
                Pass(kMinute);
                Start();
                PlayRound();
            }
        }
        EXPECT_EQ(coins, pot) << "one pot for the day";
        EXPECT_EQ(Quest().GetWinNum(), 1);
        EXPECT_EQ(Quest().GetJoinNum(), windows) << "no second window in the day";
        isOnline = true;
        Pass(kDay);
        Start();
        EXPECT_TRUE(PlayRound()) << "the next day's round";
        EXPECT_GT(coins, pot);
        EXPECT_EQ(Quest().GetWinNum(), 2);
        NextCase();
    }
}

// The next day's quest opened under a clock set back behind it, or found open there, is that day's one window once the
// clock is right: neither dated by the clock set back, which the clock put right finds past, nor closed as the won
// round's day.
TEST_F(DungeonClockTest, ADayFoundUnderAClockSetBackHasOneWindowOnceTheClockIsRight) {
    struct Case {
        const char* what;
        int64_t back;
        bool startsBeforeTheMove;
        bool isOnline;
    };
    const Case cases[] = {
        {"a day on, two days back", 2 * kDay, false, true},
        {"a day on, two days back, offline", 2 * kDay, false, false},
        {"a day on and started, then a day back", kDay, true, true},
        {"a day on and started, then a day back, offline", kDay, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int windows = BeginCase();
        ASSERT_GE(windows, 0);
        Pass(kDay);
        if (each.startsBeforeTheMove) {
            Start();
        }
        isOnline = each.isOnline;
        Off(-each.back);
        Start();
        Off(0);
        Pass(kMinute);
        Start();
        EXPECT_TRUE(Quest().IsOpen()) << "the day's quest";
        EXPECT_EQ(Quest().GetJoinNum(), windows + 1) << "one window for the day";
        EXPECT_EQ(Quest().GetWinNum(), 1);
        NextCase();
    }
}

// The next day's round played and won under a clock set back two days closes the quest for that day and counts its
// win, then and once the clock is right, online or off.
TEST_F(DungeonClockTest, ADaysRoundWonUnderAClockSetBackClosesThatDay) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        const int windows = BeginCase();
        ASSERT_GE(windows, 0);
        Pass(kDay);
        isOnline = online;
        Off(-2 * kDay);
        Start();
        ASSERT_TRUE(PlayRound()) << "the day's quest";
        EXPECT_FALSE(Quest().IsOpen()) << "closed for the day";
        EXPECT_EQ(Quest().GetWinNum(), 2);
        const int pots = coins;
        Off(0);
        Pass(kMinute);
        Start();
        EXPECT_FALSE(PlayRound()) << "one quest for the day";
        EXPECT_EQ(coins, pots);
        EXPECT_EQ(Quest().GetWinNum(), 2);
        EXPECT_EQ(Quest().GetJoinNum(), windows + 2) << "the day's window, and the one its close begins";
        NextCase();
    }
}

// A round begun under a clock a day ahead and won once it is back pays one pot and counts one win, online or off.
TEST_F(DungeonClockTest, ARoundBegunAheadAndWonOnceBackPaysOnceAndCountsOnce) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        coins = 0;
        isOnline = online;
        Off(kDay);
        Start(true);
        ASSERT_TRUE(PlayRound(3));
        Off(0);
        for (int start = 0; start < 2; ++start) {
            Pass(kMinute);
            Start();
        }
        if (online) {
            // Begun in the servers' next day: over once the clock is back, and the day's own round pays instead.
            EXPECT_TRUE(Quest().GetQuestRound()->IsFailed());
            ASSERT_TRUE(PlayRound());
        } else {
            PlayOn(4);
        }
        ASSERT_GT(coins, 0);
        const int pot = coins;
        for (int start = 0; start < 2; ++start) {
            Pass(kMinute);
            Start();
            PlayRound();
        }
        EXPECT_EQ(coins, pot);
        EXPECT_EQ(Quest().GetWinNum(), 1);
        Pass(30 * kDay);
    }
}

// A round begun by a clock ahead runs on once the clock is back only where it is the present day's: online, one begun
// in a later day than the servers' is over, and the day's own round opens at once; offline, what the clock ahead began
// stands as the present. Either way no wait that the clock ahead wrote holds for more than it lasts, and no countdown
// shows more than its round or less than nothing.
TEST_F(DungeonClockTest, ARoundOfALaterDayDoesNotRunOnOnceTheClockIsBack) {
    struct Case {
        const char* what;
        int64_t ahead;
        bool isOnline;
        bool answersOnceBack;
        bool runsOn;
    };
    const Case cases[] = {
        {"an hour ahead, the same day, online", kHour, true, true, true},
        {"a day ahead, online", kDay, true, true, false},
        {"a week ahead, online", 7 * kDay, true, true, false},
        {"a day ahead, offline", kDay, false, false, true},
        {"a day ahead offline, the servers answering once it is back", kDay, false, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        coins = 0;
        isOnline = each.isOnline;
        Off(each.ahead);
        Start(true);
        ASSERT_TRUE(Quest().StartChallenge(60));
        Play({true, true, true});
        Quest().SetNextPopTime();
        DataManager::SaveUserData();

        isOnline = each.answersOnceBack;
        Off(0);
        Pass(kMinute);
        Start();
        Quest().CheckResetQuest();
        DungeonQuestRound* round = Quest().GetQuestRound();
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(!round->IsFailed(), each.runsOn);
        EXPECT_LE(Quest().GetNextPopTime() - TimeUtil::Now(), kDay + kHour) << "the start popup's wait";
        const int64_t left = Quest().ShownSecondsLeft();
        EXPECT_GE(left, 0);
        EXPECT_LE(left, kDay);
        EXPECT_GE(round->GetLeftTime(), 0);
        EXPECT_LE(round->GetLeftTime(), kDay);
        if (each.runsOn) {
            EXPECT_EQ(round->GetLevelPassed(), 3) << "its floors still count";
            PlayOn(4);
        } else {
            EXPECT_TRUE(PlayRound()) << "the day's own round";
        }
        EXPECT_GT(coins, 0);
        EXPECT_EQ(Quest().GetWinNum(), 1);
        Pass(kMinute);
        Start();
        EXPECT_FALSE(PlayRound()) << "one pot for the day";
        Pass(30 * kDay);
    }
}

// A clock run ahead of the servers into a later day begins no window of that day before the day has come: the day's
// own window runs on, its countdown by the world's time, and the later day has its window when it comes.
TEST_F(DungeonClockTest, AClockAheadOfTheServersBeginsNoWindowOfALaterDay) {
    struct Case {
        const char* what;
        bool startsFirst;
        int64_t late;
        int64_t ahead;
        int64_t after;
        bool isOnline;
        int windows;
    };
    const Case cases[] = {
        {"a day ahead the next day, then a day on", false, 0, kDay, kDay, true, 2},
        {"a day ahead the next day, then a day on, the servers silent since", false, 0, kDay, kDay, false, 2},
        {"five hours ahead at ten at night", true, 12 * kHour, 5 * kHour, kMinute, true, 1},
        {"five hours ahead at ten at night, the servers silent since", true, 12 * kHour, 5 * kHour, kMinute, false, 1},
        {"an hour ahead, the same day", true, 0, kHour, kMinute, true, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int windows = BeginCase();
        ASSERT_GE(windows, 0);
        Pass(kDay);
        if (each.startsFirst) {
            Start();
        }
        Pass(each.late);
        isOnline = each.isOnline;
        Off(each.ahead);
        Start();
        Quest().CheckResetQuest();
        const int64_t left = Quest().ShownSecondsLeft();
        EXPECT_GE(left, 0);
        EXPECT_LE(left, kDay);
        Pass(each.after);
        Off(0);
        isOnline = true;
        Start();
        EXPECT_EQ(Quest().GetJoinNum(), windows + each.windows) << "a window for each day";
        EXPECT_TRUE(PlayRound()) << "the day's round";
        EXPECT_EQ(Quest().GetWinNum(), 2);
        NextCase();
    }
}

// With the servers answering and the device's clock behind theirs, the day's window ends by their time: the window of
// the device's day does not run on over the world's, which begins its own and offers its round.
TEST_F(DungeonClockTest, AClockBehindTheServersHoldsNoWindowPastTheWorldsDay) {
    struct Case {
        const char* what;
        int64_t behind;
    };
    const Case cases[] = {
        {"a day behind", kDay},
        {"twelve hours behind, in the day before", 12 * kHour},
        {"an hour behind, the same day", kHour},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int windows = BeginCase();
        ASSERT_GE(windows, 0);
        Pass(kDay);
        Start();
        Quest().CheckResetQuest();
        ASSERT_EQ(Quest().GetJoinNum(), windows + 1) << "the next day's window";
        Off(-each.behind);
        Pass(kDay);
        Start();
        Quest().CheckResetQuest();
        EXPECT_EQ(Quest().GetJoinNum(), windows + 2) << "the world's day has its own window";
        EXPECT_EQ(Quest().ShownSecondsLeft(), 14 * kHour) << "counted down to the world's midnight";
        EXPECT_TRUE(PlayRound()) << "the world's day's round";
        EXPECT_EQ(Quest().GetWinNum(), 2);
        Off(0);
        NextCase();
    }
}

// A window begun while the phone is in another zone ends at the midnight of the player's own zone, with the day that
// names it: the next day's window begins on that day, and its round pays that day's pot.
TEST_F(DungeonClockTest, AWindowBegunInAnotherZoneEndsWithThePlayersOwnDay) {
    struct Case {
        const char* what;
        int zoneHours;
        int64_t ahead;
    };
    const Case cases[] = {
        // 11:00 UTC is the next midnight at +13: a window begun then would run until 11:00 UTC the day after.
        {"moved to +13, an hour ahead just past its midnight", 13, kHour},
        {"moved to +13", 13, 0},
        {"moved to -11", -11, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int64_t begun = world;
        coins = 0;
        isOnline = true;
        device.Zone = nullptr;
        Off(0);
        Start(true);
        ASSERT_TRUE(PlayRound());
        const int windows = Quest().GetJoinNum();
        device.Zone = [offset = each.zoneHours * static_cast<int>(kHour)](int64_t) { return offset; };
        Pass(kDay);
        Off(each.ahead);
        Start();
        EXPECT_EQ(Quest().GetJoinNum(), windows + 1) << "the next day's window";
        EXPECT_LE(Quest().ShownSecondsLeft(), kDay);
        Pass(kDay);
        Off(0);
        device.Zone = nullptr;
        Start();
        EXPECT_EQ(Quest().GetJoinNum(), windows + 2) << "the day after's window, at its own midnight";
        const int paid = coins;
        EXPECT_TRUE(PlayRound()) << "the day after's round";
        EXPECT_GT(coins, paid);
        EXPECT_EQ(Quest().GetWinNum(), 2);
        Pass(14 * kDay - (world - begun));
    }
}

// The next day's quest opens while the clock is set back into the day of the won round: that day has had its pot, but
// the world's day has not, and the clock put right the day after finds its own window to begin and its round to win.
TEST_F(DungeonClockTest, AClockSetBackIntoTheWonDayLetsTheNextDayOpen) {
    Start(true);
    ASSERT_TRUE(PlayRound());
    const int pot = coins;
    const int windows = Quest().GetJoinNum();
    Pass(kDay);
    Off(-kDay);
    Start();
    EXPECT_TRUE(Quest().IsOpen()) << "the world's next day";
    EXPECT_EQ(Quest().GetJoinNum(), windows + 1);
    Pass(kDay);
    Off(0);
    Start();
    EXPECT_EQ(Quest().GetJoinNum(), windows + 2) << "a window for each day";
    EXPECT_TRUE(PlayRound()) << "the day's round";
    EXPECT_GT(coins, pot);
    EXPECT_EQ(Quest().GetWinNum(), 2);
}

// The day's round draws the same rivals, however the clock was moved before it and whatever else the game drew
// meanwhile: a moved clock neither thins the field nor crowds it, so it changes no pot.
TEST_F(DungeonClockTest, ADaysRoundDrawsTheSameFieldWhateverTheClock) {
    struct Case {
        const char* what;
        int64_t off;
        bool isOnline;
        uint64_t seed;
        int drawsBefore;
    };
    const Case cases[] = {
        {"two days back, online", -2 * kDay, true, 7, 13},
        {"two days back, offline", -2 * kDay, false, 8, 2},
        {"five hours back, offline", -5 * kHour, false, 9, 40},
        {"an hour ahead, the same day", kHour, true, 10, 1},
    };
    Start(true);
    Quest().ClearQuestRound();
    ASSERT_TRUE(Quest().StartChallenge(60));
    const int finishers = Quest().GetQuestRound()->GetRoundProgress()->GetFinalOtherPlayers();
    const std::vector<int> falls = Quest().GetQuestRound()->GetRoundProgress()->GetFailPlayersWithLevels();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        isOnline = each.isOnline;
        Off(each.off);
        Start();
        Engine::Random::SeedAll(each.seed);
        for (int draw = 0; draw < each.drawsBefore; ++draw) {
            Engine::Random::Rules().Next();
        }
        Quest().ClearQuestRound();
        ASSERT_TRUE(Quest().StartChallenge(60));
        const DungeonRoundProgress& drawn = *Quest().GetQuestRound()->GetRoundProgress();
        EXPECT_EQ(drawn.GetFinalOtherPlayers(), finishers);
        EXPECT_EQ(drawn.GetFailPlayersWithLevels(), falls);
        Off(0);
    }
}

// Offline after a reboot, a clock two days ahead pays the pot of the day after next early, as it stands for the
// present until the servers answer. Once they do and the clock is right, each day that the world reaches on the way
// opens its quest once and pays its pot once, the same pot as without the move; the day paid early pays nothing again.
TEST_F(DungeonClockTest, ADayPaidEarlyOfflineLosesNoDayBetween) {
    const int64_t begun = world;
    // After a first win the day before: today, the day between and the day after next, each day's round played as it
    // comes.
    const auto wonTheDayBefore = [this] {
        Start(true);
        ASSERT_TRUE(PlayRound());
        coins = 0;
        Pass(kDay);
        Start();
    };
    wonTheDayBefore();
    std::vector<int> pots;
    for (int day = 0; day < 3; ++day) {
        const int before = coins;
        ASSERT_TRUE(PlayRound());
        pots.push_back(coins - before);
        Pass(kDay);
        Start();
    }

    world = begun;
    Off(0);
    wonTheDayBefore();
    isOnline = false;
    Off(2 * kDay);
    device.ContinueBoot(Host::VirtualClock::kUptimeAtStart, "2");
    Start();
    ASSERT_TRUE(PlayRound()) << "the day after next, early";
    EXPECT_EQ(coins, pots[2]) << "that day's pot";
    Off(0);
    isOnline = true;
    for (int day = 0; day < 2; ++day) {
        SCOPED_TRACE(day);
        Start();
        EXPECT_TRUE(Quest().IsOpen());
        const int before = coins;
        EXPECT_TRUE(PlayRound());
        EXPECT_EQ(coins - before, pots[day]) << "the day's own pot";
        EXPECT_EQ(Quest().GetWinNum(), day + 3);
        Pass(kDay);
    }
    Start();
    EXPECT_FALSE(PlayRound()) << "the day paid early";
    EXPECT_EQ(coins, pots[0] + pots[1] + pots[2]);
    EXPECT_EQ(Quest().GetWinNum(), 4);
}

// The window that the clock ahead opened offline, with nothing played in it, closes again once the servers answer
// on a day whose round was won: no second round that day.
TEST_F(DungeonClockTest, AWindowOpenedAheadOfflineClosesOnADayWon) {
    Start(true);
    ASSERT_TRUE(PlayRound());
    const int pot = coins;
    isOnline = false;
    Off(2 * kDay);
    device.ContinueBoot(Host::VirtualClock::kUptimeAtStart, "2");
    Start();
    EXPECT_TRUE(Quest().IsOpen()) << "the day after next, early";
    Off(0);
    isOnline = true;
    for (int start = 0; start < 2; ++start) {
        Pass(kMinute);
        Start();
        EXPECT_FALSE(PlayRound()) << "the day's round was won";
    }
    EXPECT_FALSE(Quest().IsOpen());
    EXPECT_EQ(coins, pot);
    EXPECT_EQ(Quest().GetWinNum(), 1);
}

// The window that the clock ahead opened offline in a later day, with nothing played in it, gives way once the servers
// answer on a day that has had no window: that day has its own, to its midnight, and the later day its window when it
// comes, begun again and counted once among the days run, with its round and its pot.
TEST_F(DungeonClockTest, AWindowOpenedAheadOfflineGivesWayToADayWithoutOne) {
    Start(true);
    ASSERT_TRUE(PlayRound());
    const int64_t won = Quest().PresentWindow();
    isOnline = false;
    Off(kDay);
    Pass(kDay);
    device.ContinueBoot(Host::VirtualClock::kUptimeAtStart, "2");
    Start();
    ASSERT_TRUE(Quest().IsOpen()) << "the day after next, early";
    const int64_t windows = Quest().GetJoinNum();

    for (const bool clockRight : {false, true}) {
        SCOPED_TRACE(clockRight ? "the clock right" : "the clock still ahead");
        Off(clockRight ? 0 : kDay);
        isOnline = true;
        Pass(kMinute);
        Start();
        Quest().CheckResetQuest();
        EXPECT_TRUE(Quest().GetLedger().HasRun(won + kDay)) << "the day between has its window";
        EXPECT_EQ(Quest().GetJoinNum(), windows + 1);
        EXPECT_LE(Quest().ShownSecondsLeft(), won + 2 * kDay - world) << "to that day's midnight";
    }

    Pass(kDay);
    Start();
    Quest().CheckResetQuest();
    EXPECT_EQ(Quest().GetJoinNum(), windows + 2) << "the later day's window, begun again when it comes";
    EXPECT_EQ(Quest().GetLedger().Runs(), (std::vector<int64_t>{won, won + kDay, won + 2 * kDay}));
    const int before = coins;
    EXPECT_TRUE(PlayRound()) << "that day's round";
    EXPECT_GT(coins, before);
    EXPECT_EQ(Quest().GetWinNum(), 2);
}

}  // namespace
}  // namespace Game
