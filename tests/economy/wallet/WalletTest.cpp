/*
 * Checks what a player owns: the bag, lives, merge energy and the sorting of granted props. Time
 * passes only when a test moves clock.Now, and the data catches up when it is next updated or
 * asked. References are fetched again after Restart, which begins with what was saved.
 */
#include <gtest/gtest.h>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "economy/wallet/PropClassify.h"
#include "framework/runtime/ZDEventCenter.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

using Wallet = SaveTest;

TEST_F(Wallet, BundlesOpenAndTimedPropsStackFromTheirEnd) {
    BagData& bag = DataManager::GetBagData();
    std::vector<PropID> posted;
    ZDEventCenter::Instance().AddListener(
        "Event_PropUpdate", SelfContained([&](const std::any& id) { posted.push_back(std::any_cast<PropID>(id)); }));
    bag.Add(PropID::ThreeOutsiderProps, 2);
    EXPECT_EQ(posted, (std::vector{PropID::RowCol, PropID::Bomb, PropID::Rainbow}));

    bag.Add(PropID::InfiniteTNT, 100);
    // Adds 60 to TNT's running 100, while the screw's own time is over once the clock has moved by
    // 60.
    bag.Add(PropID::InfiniteThreeOutsiderProps, 60);
    EXPECT_EQ(bag.GetInfiniteItemTime(PropID::InfiniteTNT), 160);
    clock.Now += 60;
    EXPECT_FALSE(bag.IsEnough(PropID::InfiniteScrew));

    bag.Add(PropID::ReturnMoves, 20);
    EXPECT_EQ(bag.GetPropCount(PropID::ReturnMoves), 15);
    // Pairs are taken in turn, and a refusal does not give earlier ones back: RowCol goes from 2
    // to 1, then 5 Bombs are refused with 2 held.
    EXPECT_FALSE(bag.Sub({11, 1, 12, 5}));
    EXPECT_EQ(bag.GetPropCount(PropID::RowCol), 1);
    EXPECT_EQ(bag.GetPropCount(PropID::Bomb), 2);
}

TEST_F(Wallet, LivesGrowBackButNotByTurningTheClock) {
    LivesData& lives = DataManager::CurrentUser().GetLivesData();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(lives.Use());
    }
    EXPECT_FALSE(lives.Use());
    // A life takes 1800 to grow, so 1900 gives one back and leaves 100 counted towards the next.
    clock.Now += 1900;
    lives.UpdateLivesReal();
    EXPECT_EQ(lives.RealLive(), 1);
    EXPECT_EQ(lives.GetDisplayNextLivesTime(), 1700);

    clock.Now -= 5000;
    lives.UpdateLivesReal();
    EXPECT_EQ(lives.GetDisplayNextLivesTime(), 1800);

    lives.AddUnlimited(60);
    EXPECT_TRUE(lives.Use());
    EXPECT_EQ(lives.RealLive(), 1);
    clock.Now += 100000;
    lives.UpdateLivesReal();
    EXPECT_EQ(lives.RealLive(), 5);
}

TEST_F(Wallet, ARefillRestartedByAClockSetBackIsSavedAndNotRestartedAgainByTheNextStart) {
    EXPECT_TRUE(DataManager::CurrentUser().GetLivesData().Use());
    DataManager::SaveUserData();
    clock.Now -= 5000;
    DataManager::CurrentUser().GetLivesData().UpdateLivesReal();

    Restart();
    // Counted from the restarted refill, 1800 - 1000 leaves 800. The older start would still lie
    // 4000 ahead of the clock and restart the wait at 1800.
    clock.Now += 1000;
    LivesData& lives = DataManager::CurrentUser().GetLivesData();
    lives.UpdateLivesReal();
    EXPECT_EQ(lives.RealLive(), 4);
    EXPECT_EQ(lives.GetDisplayNextLivesTime(), 800);
}

TEST_F(Wallet, EnergyDoesNotGrowBackOnTheDevicesClock) {
    MergeEnergyData& energy = DataManager::CurrentUser().GetMergeEnergyData();
    energy.Add(-96);
    EXPECT_TRUE(energy.Use(static_cast<EnergyAssistType>(2)));
    clock.Now += 100000;
    EXPECT_FALSE(energy.Use());
}

TEST_F(Wallet, RepeatedPairsAreShownSummed) {
    // Coins are (100 + 50) * 2 and Bombs 2 * 2; the last 101 has no partner and adds nothing.
    const PropClassify grant({1, 100, 12, 2, 1, 50, 101}, 2);
    EXPECT_EQ(grant.CoinsCount, 300);
    EXPECT_EQ(grant.Props, (std::vector<Prop>{{PropID::Bomb, 4}}));
}

}  // namespace

}  // namespace Game
