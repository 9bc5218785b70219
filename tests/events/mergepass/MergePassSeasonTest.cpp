/*
 * Runs the merge pass through its seasons: claiming by track, purchases made during and after a
 * season, and starts with a shifted clock. The fixture's overrides give the shared cases this
 * pass's own record, purchase and levels, while the tests here grant products by way of their
 * registered offer. Pass() is the stored record and Round() the season in it.
 */
#include <gtest/gtest.h>

#include "app/util/Cache.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/ShopConfig.h"
#include "economy/wallet/BagData.h"
#include "events/mergepass/MergePassTest.h"
#include "events/pass/PassSeasonCases.h"

namespace Game {
namespace {

class MergePassSeason : public PassSeasonCases<MergePassTest> {
protected:
    void NewRecord() override {
        MergePassData::Unload();
        // Unloading alone would let the next Pass() read the saved record again, so an empty one
        // is put over it.
        Pass() = MergePassData();
    }
    void BuyTrack() override { Pass().BuyVipPass(); }
    void Reach(int level) override {
        Round().PassLevel = level;
        // Holds for levels up to 36, which cost 10 points each: level 12 means 110 points.
        Round().PassPointsNum = (level - 1) * 10;
    }
    void ReadAgain() override {
        Pass().Save();
        MergePassData::Unload();
    }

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
    // Two free rewards are left and three paid ones; the gold of both tracks merges, 5 + 300 =
    // 305.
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
    // The free track was paid out above, so the late purchase adds the paid rewards alone: twelve
    // levels of 100 gold.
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
    // 1790 points are 1440 past level 36: 14 whole box levels at two numbers a box, so 28.
    EXPECT_EQ(Round().WaitCliamBoxRewards.size(), 2u * ((1790 - 350) / 100));

    MergePassData::Unload();
    Pass() = MergePassData();
    const int before = Gold();
    // With no season to upgrade, the product pays its row's Coins instead.
    Grant(IAPProductID::MergePass_Upgrade);
    EXPECT_EQ(Gold(), before + 6500);
}

TEST_F(MergePassSeason, AStartWithTheClockSetBackNeverEndsTheSeasonOnceTheServerAnswers) {
    ExpectAStartWithTheClockSetBackNeverEndsTheSeason(
        {{"a month back", 30 * kDay}, {"20 days back", 20 * kDay}, {"a day back", kDay}});
}

TEST_F(MergePassSeason, AWindowPaysEachRewardOnceWhateverTheClockAndTheRecordTell) {
    ExpectAWindowPaysEachRewardOnce(12);
}

}  // namespace
}  // namespace Game
