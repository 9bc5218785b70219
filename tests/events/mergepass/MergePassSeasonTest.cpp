#include <gtest/gtest.h>

#include "app/util/Cache.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/ShopConfig.h"
#include "economy/wallet/BagData.h"
#include "events/mergepass/MergePassTest.h"

namespace Game {
namespace {

class MergePassSeason : public MergePassTest {
protected:
    static int Gold() { return DataManager::GetBagData().GetPropCount(PropID::Gold); }

    /// The product as the purchase chain makes it from its row, granted.
    static void Grant(IAPProductID id) {
        ShopCfgItem row;
        row.ID = id;
        row.Coins = 6500;
        const Offer* offer = OfferRegistry::Instance().Of(id);
        ASSERT_TRUE(offer);
        offer->NewProduct(row)->OnCliamReward();
    }
};

TEST_F(MergePassSeason, RemainingRewardsCountAndMergeByTrack) {
    OpenAt(3);
    Round().ClaimFreeReward(1);
    EXPECT_EQ(Pass().GetRemainRewardNum(), 2);
    EXPECT_EQ(Pass().GetAllRemainRewards(), (std::vector<int>{1, 5}));
    // What buying would pay, whether bought or not; claiming without the track records nothing.
    EXPECT_EQ(Pass().GetAllRemainPaidRewards(), (std::vector<int>{21, 3, 1, 300}));
    Pass().ClaimPaidReward(2);
    EXPECT_FALSE(Pass().IsPaidRewardClaimed(2));
    Pass().BuyVipPass();
    EXPECT_EQ(Pass().GetRemainRewardNum(), 5);
    EXPECT_EQ(Pass().GetAllRemainRewards(), (std::vector<int>{1, 305, 21, 3}));
}

TEST_F(MergePassSeason, ThePaidTrackBoughtAfterTheSeasonPaysWhatWasLeftOnce) {
    OpenAt(12);
    clock.Now = double(kWindowEnd + 1);
    Pass().PassEnd();
    Pass().GetAllRewards();
    Pass().ClaimAllRewards();
    const int afterEnd = Gold();
    Grant(IAPProductID::MergePass_Vip);
    EXPECT_TRUE(Pass().IsBuyPass());
    EXPECT_EQ(Gold(), afterEnd + 12 * 100);
    EXPECT_EQ(Cache::Instance().ShowMergePassRewardsList, (std::vector<int>{21, 11, 1, 1200, 202, 1}));
    EXPECT_TRUE(Pass().GetAllRemainRewards().empty());
}

TEST_F(MergePassSeason, DeluxeAddsItsPointsAndWithoutASeasonTheProductsPayCoins) {
    OpenAt(30);
    Grant(IAPProductID::MergePass_Deluxe);
    EXPECT_TRUE(Pass().IsBuyPass());
    EXPECT_TRUE(Pass().IsBuyDeluxePass());
    EXPECT_EQ(Round().PassPointsNum, 290 + 1500);
    EXPECT_EQ(Round().WaitCliamBoxRewards.size(), 2u * ((1790 - 350) / 100));

    MergePassData::Unload();
    Pass() = MergePassData();
    const int before = Gold();
    Grant(IAPProductID::MergePass_Upgrade);
    EXPECT_EQ(Gold(), before + 6500);
}

TEST_F(MergePassSeason, AStartWithTheClockSetBackNeverEndsTheSeasonOnceTheServerAnswers) {
    // A start settles the season on the device's clock before the server has answered; the server then tells the
    // right time, or the clock is put right, within the same run.
    const struct {
        const char* what;
        int64_t back;
    } shifts[] = {{"a month back", 30 * kDay}, {"20 days back", 20 * kDay}, {"a day back", kDay}};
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

TEST_F(MergePassSeason, AWindowPaysEachRewardOnceWhateverTheClockAndTheRecordTell) {
    // A season at level 12 with the paid track, level 3's free reward claimed, then ended and paid: at its own end,
    // or, in a record of an earlier version, at an end that a clock set back had moved before its begin, which is then
    // the end kept among those played. That record has no ledger; reading it seeds one.
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "an earlier version's record with a moved end" : "ended at its own end");
        MergePassData::Unload();
        Pass() = MergePassData();
        clock.Now = double(kToday);
        OpenAt(12);
        Pass().BuyVipPass();
        EXPECT_TRUE(Pass().ClaimFreeReward(3));
        EXPECT_FALSE(Pass().ClaimFreeReward(3)) << "a claim pays once";
        if (moved) {
            Round().EndDate = Round().BeginDate - 1;
        } else {
            clock.Now = double(kWindowEnd + 1);
        }
        Pass().PassEnd();
        Pass().SettleWithLedger();
        Pass().GetAllRewards();
        Pass().ClaimAllRewards();
        if (moved) {
            Pass().Ledger = WindowLedger();
            Pass().Save();
            MergePassData::Unload();
        }
        const int paid = Gold();

        // The clock back in the season's window, the servers telling that time.
        clock.Now = double(kToday + kDay);
        ServerAnswers();
        EXPECT_FALSE(Pass().CouldPassOpen()) << "no second season in the window";
        // Were one opened all the same, it pays nothing that the window has paid.
        Pass().PassOpen();
        Round().PassLevel = 12;
        Round().PassPointsNum = 110;
        Pass().BuyVipPass();
        EXPECT_FALSE(Pass().ClaimFreeReward(3));
        EXPECT_FALSE(Pass().ClaimPaidReward(7));
        Pass().PassEnd();
        Pass().SettleWithLedger();
        EXPECT_TRUE(Pass().GetAllRemainRewards().empty());
        Pass().GetAllRewards();
        EXPECT_EQ(Gold(), paid);
    }
}

}  // namespace
}  // namespace Game
