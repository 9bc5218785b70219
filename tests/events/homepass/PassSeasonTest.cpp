/*
 * Takes one season's record through its life: opening, earning medals, claiming, ending, saving
 * and reading back, all under a clock that the cases move by hand. Most cases open the season at a
 * level with OpenAt, then act on Pass(), the whole record, or Round(), the running season, and
 * compare exact lists and counts. The overrides at the top fit this pass to the cases shared
 * through PassSeasonCases, which the last two tests run.
 */
#include <gtest/gtest.h>

#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/Cache.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "events/homepass/HomePassHelper.h"
#include "events/homepass/HomePassMedals.h"
#include "events/homepass/HomePassTest.h"
#include "events/pass/PassHelper.h"
#include "events/pass/PassSeasonCases.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "home/avatars/AvatarData.h"
#include "match3/model/board/GameData.h"

namespace Game {
namespace {

class PassSeason : public PassSeasonCases<HomePassTest> {
protected:
    void NewRecord() override { Pass() = PassData(); }
    void BuyTrack() override { Round().BuyPass(); }
    // Sets level and medals directly, past AddPassMedalNum, so the two must be kept in step here:
    // level 12 gets 120 medals and level 45 gets 300 + 15 * 10 = 450.
    void Reach(int level) override {
        Round().PassLevel = level;
        Round().PassMedalNum = level > 30 ? 300 + (level - 30) * 10 : level * 10;
    }
    // The record is written out before it is replaced by a blank one, so whatever the encoder
    // leaves out comes back as a default instead of surviving in memory.
    void ReadAgain() override {
        ZDEncoder coder;
        Pass().EncodeWithCoder(coder);
        const JsonData saved = JsonData::Parse(coder.Text()).value();
        Pass() = PassData();
        Pass().InitWithCoder(ZDDecoder(saved));
    }
    // 1500 is the bank at level 45, the level the paying case below uses: 15 levels past 30 at 100
    // coins each.
    void ExpectTheRestPaid(int gold) override { EXPECT_GE(gold, 1500) << "the bank is paid"; }
    void ExpectNoOtherClaimPays() override { EXPECT_FALSE(Pass().CliamSpecialPaidReward()); }
    void ExpectNothingElseOwed() override { EXPECT_FALSE(Pass().CouldGetBonusBankCoin()); }
};

TEST_F(PassSeason, OpensOnlyOnServerTimeWithAWholeDayLeft) {
    // Until the server's time has arrived the pass stays shut, although the device's clock already
    // stands inside a window.
    EXPECT_FALSE(ZDDateOnline::IsUpdated());
    EXPECT_FALSE(Pass().IsOpen);
    EXPECT_FALSE(Pass().CouldPassOpen());
    ServerAnswers();
    EXPECT_TRUE(Pass().CouldPassOpen());

    // Exactly one day left is still enough to open; one second less is not.
    clock.Now = double(kWindowEnd - kDay);
    EXPECT_TRUE(Pass().CouldPassOpen());
    clock.Now = double(kWindowEnd - kDay + 1);
    EXPECT_FALSE(Pass().CouldPassOpen());

    // Before the loop, seasons are calendar months: 2025-11-10 to the month's last second on the device's clock.
    clock.Now = double(PassHelper::PassLoopStartTime - 20 * kDay);
    EXPECT_TRUE(Pass().CouldPassOpen());
    Pass().PassOpen();
    // This is 20423 * 86400 - 1, the last second before a UTC midnight.
    EXPECT_EQ(Pass().GetEndDate(), 1764547199);
}

TEST_F(PassSeason, AnEndedWindowNeverOpensAgain) {
    OpenAt(3);
    EXPECT_FALSE(Pass().CouldPassOpen());
    clock.Now = double(kWindowEnd);
    // The end second still belongs to the open season; it may be ended from the second after.
    EXPECT_FALSE(Pass().CouldPassEnd());
    clock.Now = double(kWindowEnd + 1);
    EXPECT_TRUE(Pass().CouldPassEnd());

    // The clock goes back inside the window before the season is ended, so that time alone would
    // allow another opening. The window's end in FinishPassEndTimeList is what refuses it. The
    // round outlives the ending.
    clock.Now = double(kToday);
    Pass().PassEnd();
    EXPECT_FALSE(Pass().IsOpen);
    ASSERT_TRUE(Pass().Round);
    EXPECT_EQ(Pass().FinishPassEndTimeList, std::vector<int64_t>{kWindowEnd});
    EXPECT_EQ(Pass().FinishPassList, std::vector<int>{202612});
    EXPECT_FALSE(Pass().CouldPassOpen());
    // At the end second the calendar is already in the next window, whose end is not on the list,
    // so a new season may open.
    clock.Now = double(kWindowEnd);
    EXPECT_TRUE(Pass().CouldPassOpen());
}

TEST_F(PassSeason, TheExtraLivesHoldForTheSeasonOnly) {
    OpenAt(0);
    LivesData& lives = DataManager::CurrentUser().GetLivesData();
    // Three lives on top of the usual five give the 8 expected below.
    DataManager::CurrentUser().GetBagData().Add(PropID::PassMaxLives, 3, false);
    EXPECT_TRUE(Pass().IsGetPassMaxLives);
    EXPECT_EQ(LivesData::MaxLives(), 8);
    Pass().PassEnd();
    EXPECT_FALSE(Pass().IsGetPassMaxLives);
    EXPECT_EQ(LivesData::MaxLives(), 5);
    // The lives in hand must fit the lowered maximum too.
    EXPECT_LE(lives.RealLive(), 5);
}

TEST_F(PassSeason, MedalsClimbToTheCapAndStopAtEighty) {
    OpenAt(0);
    // 25 medals make level 2 with five over. The next 1000 are cut at 800, which is level 80, and
    // further medals change nothing.
    Round().AddPassMedalNum(25);
    EXPECT_EQ(Round().PassLevel, 2);
    Round().AddPassMedalNum(1000);
    EXPECT_EQ(Round().PassMedalNum, 800);
    EXPECT_EQ(Round().PassLevel, 80);
    Round().AddPassMedalNum(5);
    EXPECT_EQ(Round().PassMedalNum, 800);
    // The bank counts 100 for each level past 30: (80 - 30) * 100 = 5000. It fills without the
    // paid track, but its final sum stays 0 until the track is bought.
    EXPECT_EQ(Round().GetBonusBankCoinNum(), 5000);
    EXPECT_EQ(Round().GetFinalBonusBankCoinNum(), 0);
    Round().BuyPass();
    EXPECT_EQ(Round().GetFinalBonusBankCoinNum(), 5000);
    // The displayed figures follow DisplayPassLevel rather than PassLevel, so it is moved by hand
    // here. At the top there is no next level, hence -1.
    Round().DisplayPassLevel = 80;
    EXPECT_EQ(Round().GetDisplayBonusBankCoinNum(), 5000);
    EXPECT_EQ(Round().GetDisplayNextPassLevel(), -1);
}

TEST_F(PassSeason, WonLevelsPayMedalsByKind) {
    OpenAt(0);
    GameData level{Level(40)};
    level.Level.Difficulty = LevelDifficulty::SuperHard;
    EXPECT_EQ(GetMedalNumInCurLevel(&level), 5);
    // Being a coin level outweighs the difficulty: the same super hard level drops from 5 medals
    // to 1.
    level.Goals.IsCoinLevel = true;
    EXPECT_EQ(GetMedalNumInCurLevel(&level), 1);
    EXPECT_EQ(GetMedalNumInCurLevel(nullptr), 0);
    level.Goals.IsCoinLevel = false;
    AddLevelMedals(level);
    AddLevelMedals(level);
    EXPECT_EQ(Round().PassMedalNum, 10);
    // The button holds what it showed before the last gain.
    EXPECT_EQ(Round().ButtonDisplayPassMedalNum, 5);
    // A win after the season's end adds nothing, even though the season has not been ended yet.
    clock.Now = double(kWindowEnd + 1);
    AddLevelMedals(level);
    EXPECT_EQ(Round().PassMedalNum, 10);
}

TEST_F(PassSeason, ClaimsCountOnlyTheRewardLevels) {
    OpenAt(45);
    // Levels 0 to 30 hold rewards, so level 45 gives 31 free ones. Buying the track doubles that
    // to 62, and the 15 levels above count in the bank instead.
    EXPECT_EQ(Round().GetRealRewardNum(), 31);
    EXPECT_EQ(Round().GetBonusBankCoinNum(), 1500);
    // Without the bought track a paid claim is ignored and leaves no mark, so the same level can
    // still be claimed after the purchase.
    Round().ClaimPaidReward(3);
    EXPECT_FALSE(Round().IsPaidRewardClaimed(3));
    Round().BuyPass();
    EXPECT_EQ(Round().GetRealRewardNum(), 62);
    Round().ClaimFreeReward(0);
    Round().ClaimPaidReward(3);
    EXPECT_EQ(Round().GetRealRewardNum(), 60);
    Round().ClaimAllRewards();
    EXPECT_EQ(Round().GetRealRewardNum(), 0);
    // Level 0 was claimed by itself before and must not be entered a second time.
    EXPECT_EQ(Round().ClaimedFreeRewards.size(), 31u);
}

TEST_F(PassSeason, RemainingRewardsSumPerPropAndLeaveOutLivesAndOwnedFrames) {
    OpenAt(3);
    // Free: 10 + 1 + 2 + 3 coins.
    EXPECT_EQ(Round().GetAllRemainRewards(), (std::vector<int>{1, 16}));
    Round().BuyPass();
    // The track adds 500 and 300 coins to the free 16, all summed into one pair. Once frame 2 is
    // owned, the pair 602, 2 drops out and the coins stay at 816.
    EXPECT_EQ(Round().GetAllRemainRewards(), (std::vector<int>{1, 16 + 500 + 300, 602, 2, 101, 3600, 13, 2, 21, 3}));
    DataManager::CurrentUser().Get<AvatarData>().AddAvatarFrame(2);
    EXPECT_EQ(Round().GetAllRemainRewards(), (std::vector<int>{1, 816, 101, 3600, 13, 2, 21, 3}));
}

TEST_F(PassSeason, TheBanksCoinsShowEvenWithoutACoinPair) {
    OpenAt(35);
    Round().ClaimAllRewards();
    // The paid claims are entered straight into the list because ClaimPaidReward does nothing
    // before the track is bought. Removing the last entry leaves level 30 open.
    for (int level = 0; level <= 30; ++level) {
        Round().ClaimedPaidRewards.push_back(level);
    }
    Round().ClaimedPaidRewards.pop_back();
    // Level 30's paid reward is left, and the bank holds 500.
    EXPECT_EQ(Round().GetAllRemainPaidRewardsInEndTime(), (std::vector<int>{1, 600, 21, 1}));
    Round().ClaimedPaidRewards.push_back(30);
    // With each paid level claimed there is no list at all, whatever the bank holds. After the
    // purchase the bank's 500 make a coin pair of their own.
    EXPECT_FALSE(Round().GetAllRemainPaidRewardsInEndTime());
    Round().BuyPass();
    EXPECT_EQ(Round().GetDisplayAllRewardsInEndTime(), (std::vector<int>{1, 500}));
}

TEST_F(PassSeason, TheSpecialRewardsLeaveOutAFrameAlreadyOwned) {
    OpenAt(0);
    EXPECT_EQ(Pass().GetSpecialRewardsList(), (std::vector<int>{602, 2, 50, 3, 1, 500, 101, 3600, 13, 2}));
    // The displayed list holds the frame back until the flag in Cache is set, whereas the full
    // list drops it only when it is owned.
    EXPECT_EQ(Pass().GetDisplaySpecialRewardsList(), (std::vector<int>{50, 3, 1, 500, 101, 3600, 13, 2}));
    Cache::Instance().IsShowFrameRewards = true;
    EXPECT_EQ(Pass().GetDisplaySpecialRewardsList().size(), 10u);
    DataManager::CurrentUser().Get<AvatarData>().AddAvatarFrame(2);
    EXPECT_EQ(Pass().GetSpecialRewardsList(), (std::vector<int>{50, 3, 1, 500, 101, 3600, 13, 2}));
    // Cache is shared by the whole process, so the flag is put back for the tests that follow.
    Cache::Instance().IsShowFrameRewards = false;
}

TEST_F(PassSeason, TheRecordReadsBackWhatItWrote) {
    OpenAt(12);
    Round().BuyPass();
    Round().ClaimFreeReward(4);
    Round().ClaimPaidReward(0);
    // Brings the button's count up to the round's 12 * 10 = 120 medals, a value that differs from
    // the default and so shows whether it was saved.
    Round().SynButtonDisplayPassData();
    Pass().IsFinishGuide = true;
    Pass().UIType = PassUIType::Christmas;
    ZDEncoder coder;
    Pass().EncodeWithCoder(coder);
    const JsonData saved = JsonData::Parse(coder.Text()).value();
    PassData read;
    read.InitWithCoder(ZDDecoder(saved));
    ASSERT_TRUE(read.Round);
    EXPECT_TRUE(read.IsOpen && read.IsFinishGuide && read.Round->IsBuyPass);
    EXPECT_EQ(read.UIType, PassUIType::Christmas);
    EXPECT_EQ(read.Round->PassLevel, 12);
    EXPECT_EQ(read.Round->ButtonDisplayPassMedalNum, 120);
    EXPECT_EQ(read.Round->ClaimedFreeRewards, std::vector<int>{4});
    EXPECT_EQ(read.Round->ClaimedPaidRewards, std::vector<int>{0});
    EXPECT_EQ(read.Round->EndDate, kWindowEnd);

    // An empty record must read as no pass, and counting its rewards must work without a round.
    PassData none;
    const JsonData empty = JsonData::Parse("{}").value();
    none.InitWithCoder(ZDDecoder(empty));
    EXPECT_TRUE(none.IsNoPass());
    EXPECT_EQ(none.GetRealRewardNum(), 0);
}

TEST_F(PassSeason, AClockSetBackNeverMovesTheEndAndTheCountdownShowsAtMostASeason) {
    // Opened on 2026-12-29 at level 12 with two claims; the clock then moves as a player sets it.
    const struct {
        const char* what;
        int64_t back;
    } shifts[] = {{"a day back, in its own window", kDay},
                  {"a week back, into the window before", 7 * kDay},
                  {"13 months back", 392 * kDay}};
    for (const auto& [what, back] : shifts) {
        SCOPED_TRACE(what);
        // The turn before left the clock a day ahead, so each shift starts again from the same
        // moment.
        clock.Now = double(kToday);
        OpenAt(12);
        Round().ClaimFreeReward(3);
        Round().BuyPass();
        Round().ClaimPaidReward(3);
        const int64_t begin = Round().BeginDate;

        clock.Now = double(kToday - back);
        EXPECT_FALSE(Pass().TakeBackItsOwnEnd());
        EXPECT_EQ(Pass().GetEndDate(), kWindowEnd);
        // A day back stays in the window and shows the true time left. The two longer shifts would
        // show more than a season and are cut to PassDuration.
        EXPECT_EQ(Pass().GetShownSecondsLeft(), std::min(kWindowEnd - (kToday - back), PassHelper::PassDuration));
        EXPECT_FALSE(Pass().CouldPassEnd());

        // Put right again: the season runs to its own end with all it earned and nothing more.
        clock.Now = double(kToday + kDay);
        EXPECT_FALSE(Pass().TakeBackItsOwnEnd());
        EXPECT_EQ(Pass().GetEndDate(), kWindowEnd);
        EXPECT_EQ(Pass().GetShownSecondsLeft(), kWindowEnd - kToday - kDay);
        EXPECT_EQ(Round().BeginDate, begin);
        EXPECT_EQ(Round().PassLevel, 12);
        EXPECT_EQ(Round().ClaimedFreeRewards, std::vector<int>{3});
        EXPECT_EQ(Round().ClaimedPaidRewards, std::vector<int>{3});
        EXPECT_FALSE(Pass().CouldPassEnd());
        EXPECT_FALSE(Pass().CouldPassOpen());
    }
    // Past its end the countdown is below zero, which the views show as finished.
    clock.Now = double(kWindowEnd + 1);
    EXPECT_LT(Pass().GetShownSecondsLeft(), 0);
}

TEST_F(PassSeason, AnEndThatAnEarlierVersionMovedBeforeTheBeginIsTheSeasonsOwnAgain) {
    OpenAt(12);
    // That version moved the end to the window of the clock set back: two windows before.
    Round().EndDate = kWindowEnd - 2 * PassHelper::PassDuration;
    // The clock is still 40 days back, more than a whole window, so an end worked out from the
    // present would miss kWindowEnd. The second call finds nothing left to mend.
    clock.Now = double(kToday - 40 * kDay);
    EXPECT_TRUE(Pass().TakeBackItsOwnEnd());
    EXPECT_EQ(Pass().GetEndDate(), kWindowEnd);
    EXPECT_FALSE(Pass().TakeBackItsOwnEnd());
}

TEST_F(PassSeason, AStartWithTheClockSetBackNeverEndsTheSeasonOnceTheServerAnswers) {
    // With windows of 28 days, a month back always leaves the season's own window, a week back
    // reaches the one before it, and a day back stays inside.
    ExpectAStartWithTheClockSetBackNeverEndsTheSeason(
        {{"a month back", 30 * kDay}, {"a week back", 7 * kDay}, {"a day back", kDay}});
}

TEST_F(PassSeason, AWindowPaysEachRewardOnceWhateverTheClockAndTheRecordTell) {
    // Level 45 puts both kinds of payment in play, the reward levels up to 30 and 15 levels of
    // bank.
    ExpectAWindowPaysEachRewardOnce(45);
}

}  // namespace
}  // namespace Game
