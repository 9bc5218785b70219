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
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "home/avatars/AvatarData.h"
#include "match3/model/board/GameData.h"

namespace Game {
namespace {

class PassSeason : public HomePassTest {};

TEST_F(PassSeason, OpensOnlyOnServerTimeWithAWholeDayLeft) {
    EXPECT_FALSE(ZDDateOnline::IsUpdated());
    EXPECT_FALSE(Pass().IsOpen);
    EXPECT_FALSE(Pass().CouldPassOpen());
    ServerAnswers();
    EXPECT_TRUE(Pass().CouldPassOpen());

    clock.Now = double(kWindowEnd - kDay);
    EXPECT_TRUE(Pass().CouldPassOpen());
    clock.Now = double(kWindowEnd - kDay + 1);
    EXPECT_FALSE(Pass().CouldPassOpen());

    // Before the loop, seasons are calendar months: 2025-11-10 to the month's last second on the device's clock.
    clock.Now = double(PassHelper::PassLoopStartTime - 20 * kDay);
    EXPECT_TRUE(Pass().CouldPassOpen());
    Pass().PassOpen();
    EXPECT_EQ(Pass().GetEndDate(), 1764547199);
}

TEST_F(PassSeason, AnEndedWindowNeverOpensAgain) {
    OpenAt(3);
    EXPECT_FALSE(Pass().CouldPassOpen());
    clock.Now = double(kWindowEnd);
    EXPECT_FALSE(Pass().CouldPassEnd());
    clock.Now = double(kWindowEnd + 1);
    EXPECT_TRUE(Pass().CouldPassEnd());

    clock.Now = double(kToday);
    Pass().PassEnd();
    EXPECT_FALSE(Pass().IsOpen);
    ASSERT_TRUE(Pass().Round);
    EXPECT_EQ(Pass().FinishPassEndTimeList, std::vector<int64_t>{kWindowEnd});
    EXPECT_EQ(Pass().FinishPassList, std::vector<int>{202612});
    EXPECT_FALSE(Pass().CouldPassOpen());
    clock.Now = double(kWindowEnd);
    EXPECT_TRUE(Pass().CouldPassOpen());
}

TEST_F(PassSeason, TheExtraLivesHoldForTheSeasonOnly) {
    OpenAt(0);
    LivesData& lives = DataManager::CurrentUser().GetLivesData();
    DataManager::CurrentUser().GetBagData().Add(PropID::PassMaxLives, 3, false);
    EXPECT_TRUE(Pass().IsGetPassMaxLives);
    EXPECT_EQ(LivesData::MaxLives(), 8);
    Pass().PassEnd();
    EXPECT_FALSE(Pass().IsGetPassMaxLives);
    EXPECT_EQ(LivesData::MaxLives(), 5);
    EXPECT_LE(lives.RealLive(), 5);
}

TEST_F(PassSeason, MedalsClimbToTheCapAndStopAtEighty) {
    OpenAt(0);
    Round().AddPassMedalNum(25);
    EXPECT_EQ(Round().PassLevel, 2);
    Round().AddPassMedalNum(1000);
    EXPECT_EQ(Round().PassMedalNum, 800);
    EXPECT_EQ(Round().PassLevel, 80);
    Round().AddPassMedalNum(5);
    EXPECT_EQ(Round().PassMedalNum, 800);
    EXPECT_EQ(Round().GetBonusBankCoinNum(), 5000);
    EXPECT_EQ(Round().GetFinalBonusBankCoinNum(), 0);
    Round().BuyPass();
    EXPECT_EQ(Round().GetFinalBonusBankCoinNum(), 5000);
    Round().DisplayPassLevel = 80;
    EXPECT_EQ(Round().GetDisplayBonusBankCoinNum(), 5000);
    EXPECT_EQ(Round().GetDisplayNextPassLevel(), -1);
}

TEST_F(PassSeason, WonLevelsPayMedalsByKind) {
    OpenAt(0);
    GameData level{Level(40)};
    level.Level.Difficulty = LevelDifficulty::SuperHard;
    EXPECT_EQ(GetMedalNumInCurLevel(&level), 5);
    level.Goals.IsCoinLevel = true;
    EXPECT_EQ(GetMedalNumInCurLevel(&level), 1);
    EXPECT_EQ(GetMedalNumInCurLevel(nullptr), 0);
    level.Goals.IsCoinLevel = false;
    AddLevelMedals(level);
    AddLevelMedals(level);
    EXPECT_EQ(Round().PassMedalNum, 10);
    // The button holds what it showed before the last gain.
    EXPECT_EQ(Round().ButtonDisplayPassMedalNum, 5);
    clock.Now = double(kWindowEnd + 1);
    AddLevelMedals(level);
    EXPECT_EQ(Round().PassMedalNum, 10);
}

TEST_F(PassSeason, ClaimsCountOnlyTheRewardLevels) {
    OpenAt(45);
    EXPECT_EQ(Round().GetRealRewardNum(), 31);
    EXPECT_EQ(Round().GetBonusBankCoinNum(), 1500);
    Round().ClaimPaidReward(3);
    EXPECT_FALSE(Round().IsPaidRewardClaimed(3));
    Round().BuyPass();
    EXPECT_EQ(Round().GetRealRewardNum(), 62);
    Round().ClaimFreeReward(0);
    Round().ClaimPaidReward(3);
    EXPECT_EQ(Round().GetRealRewardNum(), 60);
    Round().ClaimAllRewards();
    EXPECT_EQ(Round().GetRealRewardNum(), 0);
    EXPECT_EQ(Round().ClaimedFreeRewards.size(), 31u);
}

TEST_F(PassSeason, RemainingRewardsSumPerPropAndLeaveOutLivesAndOwnedFrames) {
    OpenAt(3);
    // Free: 10 + 1 + 2 + 3 coins.
    EXPECT_EQ(Round().GetAllRemainRewards(), (std::vector<int>{1, 16}));
    Round().BuyPass();
    EXPECT_EQ(Round().GetAllRemainRewards(), (std::vector<int>{1, 16 + 500 + 300, 602, 2, 101, 3600, 13, 2, 21, 3}));
    DataManager::CurrentUser().Get<AvatarData>().AddAvatarFrame(2);
    EXPECT_EQ(Round().GetAllRemainRewards(), (std::vector<int>{1, 816, 101, 3600, 13, 2, 21, 3}));
}

TEST_F(PassSeason, TheBanksCoinsShowEvenWithoutACoinPair) {
    OpenAt(35);
    Round().ClaimAllRewards();
    for (int level = 0; level <= 30; ++level) {
        Round().ClaimedPaidRewards.push_back(level);
    }
    Round().ClaimedPaidRewards.pop_back();
    // Level 30's paid reward is left, and the bank holds 500.
    EXPECT_EQ(Round().GetAllRemainPaidRewardsInEndTime(), (std::vector<int>{1, 600, 21, 1}));
    Round().ClaimedPaidRewards.push_back(30);
    EXPECT_FALSE(Round().GetAllRemainPaidRewardsInEndTime());
    Round().BuyPass();
    EXPECT_EQ(Round().GetDisplayAllRewardsInEndTime(), (std::vector<int>{1, 500}));
}

TEST_F(PassSeason, TheSpecialRewardsLeaveOutAFrameAlreadyOwned) {
    OpenAt(0);
    EXPECT_EQ(Pass().GetSpecialRewardsList(), (std::vector<int>{602, 2, 50, 3, 1, 500, 101, 3600, 13, 2}));
    EXPECT_EQ(Pass().GetDisplaySpecialRewardsList(), (std::vector<int>{50, 3, 1, 500, 101, 3600, 13, 2}));
    Cache::Instance().IsShowFrameRewards = true;
    EXPECT_EQ(Pass().GetDisplaySpecialRewardsList().size(), 10u);
    DataManager::CurrentUser().Get<AvatarData>().AddAvatarFrame(2);
    EXPECT_EQ(Pass().GetSpecialRewardsList(), (std::vector<int>{50, 3, 1, 500, 101, 3600, 13, 2}));
    Cache::Instance().IsShowFrameRewards = false;
}

TEST_F(PassSeason, TheRecordReadsBackWhatItWrote) {
    OpenAt(12);
    Round().BuyPass();
    Round().ClaimFreeReward(4);
    Round().ClaimPaidReward(0);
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
        clock.Now = double(kToday);
        OpenAt(12);
        Round().ClaimFreeReward(3);
        Round().BuyPass();
        Round().ClaimPaidReward(3);
        const int64_t begin = Round().BeginDate;

        clock.Now = double(kToday - back);
        EXPECT_FALSE(Pass().TakeBackItsOwnEnd());
        EXPECT_EQ(Pass().GetEndDate(), kWindowEnd);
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
    clock.Now = double(kToday - 40 * kDay);
    EXPECT_TRUE(Pass().TakeBackItsOwnEnd());
    EXPECT_EQ(Pass().GetEndDate(), kWindowEnd);
    EXPECT_FALSE(Pass().TakeBackItsOwnEnd());
}

TEST_F(PassSeason, AStartWithTheClockSetBackNeverEndsTheSeasonOnceTheServerAnswers) {
    // A start settles the season on the device's clock before the server has answered; the server then tells the
    // right time, or the clock is put right, within the same run.
    const struct {
        const char* what;
        int64_t back;
    } shifts[] = {{"a month back", 30 * kDay}, {"a week back", 7 * kDay}, {"a day back", kDay}};
    for (const auto& [what, back] : shifts) {
        SCOPED_TRACE(what);
        clock.Now = double(kToday);
        OpenAt(12);
        Round().ClaimFreeReward(3);

        clock.Now = double(kToday - back);
        Pass().TakeBackItsOwnEnd();
        EXPECT_FALSE(Pass().CouldPassEnd());

        clock.Now = double(kToday + kDay);
        EXPECT_FALSE(Pass().CouldPassEnd());
        EXPECT_EQ(Pass().GetEndDate(), kWindowEnd);
        EXPECT_EQ(Round().PassLevel, 12);
        EXPECT_EQ(Round().ClaimedFreeRewards, std::vector<int>{3});
        EXPECT_FALSE(Pass().CouldPassOpen()) << "no second season opens in this window";

        // It still ends at its own end, and that window counts as played.
        clock.Now = double(kWindowEnd + 1);
        EXPECT_TRUE(Pass().CouldPassEnd());
        Pass().PassEnd();
        EXPECT_EQ(Pass().FinishPassEndTimeList, std::vector<int64_t>{kWindowEnd});
        Pass().FinishPassEndTimeList.clear();
    }
}

TEST_F(PassSeason, AWindowPaysEachRewardOnceWhateverTheClockAndTheRecordTell) {
    // A season at level 45 with the gold track, level 3's free reward claimed, then ended and paid with its bank: at
    // its own end, or, in a record of an earlier version, at an end that a clock set back had moved before its begin,
    // which is then the end kept among those played. That record has no ledger; reading it seeds one.
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "an earlier version's record with a moved end" : "ended at its own end");
        Pass() = PassData();
        clock.Now = double(kToday);
        OpenAt(45);
        Round().BuyPass();
        EXPECT_TRUE(Pass().ClaimFreeReward(3));
        EXPECT_FALSE(Pass().ClaimFreeReward(3)) << "a claim pays once";
        if (moved) {
            Round().EndDate = Round().BeginDate - 1;
        } else {
            clock.Now = double(kWindowEnd + 1);
        }
        const int before = DataManager::GetBagData().GetPropCount(PropID::Gold);
        Pass().PassEnd();
        Pass().SettleWithLedger();
        Pass().GetAllRewards();
        Pass().ClaimAllRewards();
        EXPECT_GE(DataManager::GetBagData().GetPropCount(PropID::Gold) - before, 1500) << "the bank is paid";
        if (moved) {
            Pass().Ledger = WindowLedger();
            ZDEncoder coder;
            Pass().EncodeWithCoder(coder);
            const JsonData saved = JsonData::Parse(coder.Text()).value();
            Pass() = PassData();
            Pass().InitWithCoder(ZDDecoder(saved));
        }
        const int paid = DataManager::GetBagData().GetPropCount(PropID::Gold);

        // The clock back in the season's window, the servers telling that time.
        clock.Now = double(kToday + kDay);
        ServerAnswers();
        EXPECT_FALSE(Pass().CouldPassOpen()) << "no second season in the window";
        // Were one opened all the same, it pays nothing that the window has paid: no claim, no end, no bank.
        Pass().PassOpen();
        Round().PassLevel = 45;
        Round().PassMedalNum = 450;
        Round().BuyPass();
        EXPECT_FALSE(Pass().ClaimFreeReward(3));
        EXPECT_FALSE(Pass().ClaimPaidReward(7));
        EXPECT_FALSE(Pass().CliamSpecialPaidReward());
        Pass().PassEnd();
        Pass().SettleWithLedger();
        EXPECT_TRUE(Pass().GetAllRemainRewards().empty());
        EXPECT_FALSE(Pass().CouldGetBonusBankCoin());
        Pass().GetAllRewards();
        EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), paid);
        Pass().FinishPassEndTimeList.clear();
    }
}

}  // namespace
}  // namespace Game
