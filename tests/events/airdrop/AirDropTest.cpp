#include "app/data/ABTestData.h"
#include "app/data/GameStats.h"
#include "app/views/AlertManager.h"
#include "events/airdrop/AirDropData.h"
#include "events/airdrop/AirDropHelper.h"
#include "framework/time/ZDDateOnline.h"
#include "merge/config/ChessConf.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

constexpr int kMiddle = 31;
constexpr int kTrunk = 200104;
/// What the trunk makes at level 1, and the level above it, which the player has not got.
constexpr int kTag = 300101;
constexpr int kTag2 = 300102;

AirDropData& Drop() {
    return AirDropData::Current();
}

class AirDrop : public MergeTest {
protected:
    AirDrop() {
        Merge().MergeLevel = AirDropHelper::AirDropOpenLevel;
        DataManager::SaveMergeData();
        DataManager::CurrentUser().GetABTestData().Tag = ABTestTag::AirDrop_B;
        DataManager::SaveUserData();
    }

    /// A run open at level 1 with `gasoline` in it, and one order that wants a level-2 tag.
    static void OpenWith(int gasoline) {
        Drop().OpenAirDrop();
        Drop().CurrentGasoline = Drop().DisplayGasoline = gasoline;
        Drop().IsFinishGuid = true;
        Drop().Save();
        AskOnlyFor({kTag2});
    }

    /// The day's spending has reached the run's trigger.
    static void SpendToTheTrigger() {
        GameStats& stats = DataManager::Instance().GetGameStats();
        stats.CheckTATodayStats();
        if (const int short_ = AirDropHelper::GetCurDailyTriggerPower() - stats.GetCurMergeEnergyCost(); short_ > 0) {
            stats.AddDailyMergeEnergyCost(short_);
        }
    }

    static void AskOnlyFor(const std::vector<int>& requirements) {
        for (size_t index = 0; index < Merge().OrderList.size(); ++index) {
            Merge().OrderList[index]->Requirements = index == 0 ? requirements : std::vector<int>{};
        }
        DataManager::SaveMergeData();
    }
};

TEST_F(AirDrop, TiersAndTheirNeedsFollowTheGasoline) {
    AirDropData drop;
    drop.GasolineTierThresholds = AirDropHelper::GetGasolineTierThresholds(1);
    struct Case {
        int Gasoline, Tier, InTier, Need;
    };
    for (const auto& [gasoline, tier, inTier, need] :
         {Case{0, 0, 0, 250}, Case{249, 0, 249, 250}, Case{250, 1, 0, 350}, Case{700, 2, 100, 400}, Case{1000, 2, 0, 0},
          Case{1500, 2, 500, 0}}) {
        drop.CurrentGasoline = gasoline;
        EXPECT_EQ(drop.GetCurrentTier(), tier) << gasoline;
        EXPECT_EQ(drop.GetCurrentGasolineInCurrentTier(), inTier) << gasoline;
        EXPECT_EQ(drop.GetNextTierGasolineNeed(), need) << gasoline;
    }
    drop.CurrentGasoline = 620;
    EXPECT_EQ(drop.GetUnclaimedTiers(), (std::vector<int>{0, 1}));
    EXPECT_EQ(drop.GetTotalRewardQuantityByTiers(drop.GetUnclaimedTiers()), 9);
    drop.GasolineTierThresholds.clear();
    EXPECT_TRUE(drop.GetUnclaimedTiers().empty());
    EXPECT_FALSE(drop.HasRewardToClaim());
    EXPECT_EQ(AirDropHelper::GetGasolineTierThresholds(3), (std::vector<int>{450, 1050, 1800}));
    EXPECT_EQ(AirDropHelper::GetRewardTierQuantities(2), (std::vector<int>{5, 9, 13}));
}

TEST_F(AirDrop, SparksShowAtMostOnceInAJiffyAndFiveInAWindow) {
    AirDropHelper::ResetSparks();
    int shown = 0;
    // Ten taps a second: every 0.1 s.
    for (int tap = 0; tap < 10; ++tap) {
        shown += AirDropHelper::TakeSparkAt(10.0f + 0.1f * static_cast<float>(tap));
    }
    EXPECT_EQ(shown, 5);
    EXPECT_FALSE(AirDropHelper::TakeSparkAt(11.0f));
    EXPECT_TRUE(AirDropHelper::TakeSparkAt(12.5f));
}

TEST_F(AirDrop, AnItemIsDroppedOnlyUntilMergingReachesTheOrder) {
    const ChessConf& table = ChessConf::Get();
    const EChessType tags = table.GetChessType(kTag2);
    Enter({{0, kTag}});
    // One level-1 tag and a dropped level-2 reach level 2; a second level-2 would carry to 3.
    EXPECT_EQ(AirDropHelper::GetTotalMergedLevelForType(Merge(), table, tags, 2, kTag2, {}), 2);
    EXPECT_EQ(AirDropHelper::GetTotalMergedLevelForType(Merge(), table, tags, 2, kTag2, {kTag2}), 3);
    EXPECT_EQ(AirDropHelper::GetTotalMergedLevelForType(Merge(), table, tags, 2, kTag, {}), 2);

    AskOnlyFor({kTag2});
    // Once the merge check has refused the only missing item, the rest of the value is drawn from every requirement.
    EXPECT_EQ(AirDropHelper::GetDropRewardChessList(3), (std::vector<int>{kTag2, kTag2, kTag2}));
    AskOnlyFor({kTag, kTag2});
    const std::vector<int> drop = AirDropHelper::GetDropRewardChessList(1);
    EXPECT_EQ(drop, (std::vector<int>{kTag2})) << "the owned tag is not drawn while the other is missing";
    AskOnlyFor({});
    EXPECT_TRUE(AirDropHelper::GetDropRewardChessList(3).empty());
}

TEST_F(AirDrop, ATapThatReachesATierDropsItsItemsOnceAcrossAKill) {
    Enter({{kMiddle, kTrunk}});
    OpenWith(249);
    Use(kMiddle);
    EXPECT_EQ(Drop().CurrentGasoline, 250);
    EXPECT_EQ(Drop().ClaimedRewardTierIndices, (std::vector<int>{0}));
    EXPECT_EQ(Merge().GetAllChessNum(kTag2), 3);
    EXPECT_TRUE(AlertManager::Instance().IsHavePopView());

    Crash();
    EXPECT_EQ(AirDropData::Current().ClaimedRewardTierIndices, (std::vector<int>{0}));
    EXPECT_EQ(Merge().GetAllChessNum(kTag2), 3);
    Enter();
    Use(kMiddle);
    EXPECT_EQ(AirDropData::Current().CurrentGasoline, 251);
    EXPECT_EQ(Merge().GetAllChessNum(kTag2), 3);
}

// Without an order to drop for, the reached tier stays unpaid, and the next gasoline pays it.
TEST_F(AirDrop, ATierWithNothingToDropWaitsForAnOrder) {
    Enter({{kMiddle, kTrunk}});
    OpenWith(249);
    AskOnlyFor({});
    Use(kMiddle);
    EXPECT_EQ(Drop().CurrentGasoline, 250);
    EXPECT_TRUE(Drop().ClaimedRewardTierIndices.empty());
    EXPECT_TRUE(Drop().HasRewardToClaim());

    AskOnlyFor({kTag2});
    Use(kMiddle);
    EXPECT_EQ(Drop().ClaimedRewardTierIndices, (std::vector<int>{0}));
    EXPECT_EQ(Merge().GetAllChessNum(kTag2), 3);
}

/// A path of the device's clock after the day's run has paid a tier: moved, a start with the day's spending done,
/// and right again.
struct DayPath {
    const char* Name = nullptr;
    double Move = 0;
    bool Online = false;
    /// Whether the phone restarts before the move, so that the game knows only the latest time that it has seen.
    bool Reboot = false;
    /// The runs opened by the end of the path: a clock ahead that nothing tells from the world's opens the day it
    /// reads.
    int Joins = 0;
    /// The device's zone on the move, in seconds ahead of UTC, where the path flies instead.
    int Zone = 0;
    /// How much earlier in the day than noon the path begins.
    double Earlier = 0;
};

// A day has one run and pays each tier once, whatever the clock; a day that a clock ahead marked holds no later day
// back, and a run that it opened ends once the world's time is known.
TEST_F(AirDrop, NoClockPathRunsADayTwiceOrHoldsTheNextBack) {
    constexpr double kDay = 86400;
    const auto start = [this] {
        Play.Restart();
        Play.UntilScene(SceneType::Room);
    };
    const auto visit = [] {
        SpendToTheTrigger();
        if (Drop().CouldCloseAirDrop()) {
            Drop().CloseAirDrop();
        }
        if (Drop().CouldOpenAirDrop()) {
            Drop().OpenAirDrop();
        }
    };
    for (const DayPath& path : {
             DayPath{"offline a day back and right", -kDay, false, false, 1},
             DayPath{"offline three days ahead and back", 3 * kDay, false, false, 1},
             DayPath{"the same after the phone restarts", 3 * kDay, false, true, 2},
             DayPath{"online three days ahead and back", 3 * kDay, true, false, 1},
             // At 10:00 UTC, -11:00 is the evening before.
             DayPath{"offline across the date line and home", 0, false, false, 1, -11 * 3600, 2 * 3600},
         }) {
        SCOPED_TRACE(path.Name);
        Play.DeviceClockBack();
        Play.HoldServers(false);
        Play.GetHost().Clock.Advance(2 * kDay - path.Earlier);
        start();
        Drop().IsOpen = false;
        Drop().JoinNum = 0;
        Drop().LastDailyTriggerCheckDay = 0;
        Drop().Ledger = {};
        visit();
        ASSERT_TRUE(Drop().AirDropIsOpen());
        ASSERT_EQ(Drop().PayOnce({0}), (std::vector<int>{0}));
        Drop().CliamCompletedTier({0});

        Play.HoldServers(!path.Online);
        if (path.Reboot) {
            Play.Reboot();
        }
        Play.MoveDeviceClock(path.Move);
        Play.SetZone(path.Zone);
        start();
        visit();
        Play.DeviceClockBack();
        Play.SetZone(0);
        start();
        visit();
        EXPECT_EQ(Drop().JoinNum, path.Joins);
        Play.HoldServers(false);
        start();
        ASSERT_TRUE(ZDDateOnline::IsUpdated());
        visit();
        EXPECT_EQ(Drop().JoinNum, path.Joins) << "the day has had its run";

        Play.GetHost().Clock.Advance(kDay + path.Earlier);
        start();
        visit();
        EXPECT_EQ(Drop().JoinNum, path.Joins + 1) << "the next day's";
    }
}

// The spend that opens the run is the tap's own: it earns nothing, the next tap does.
TEST_F(AirDrop, TheTapThatOpensTheRunEarnsNoGasoline) {
    GameStats& stats = DataManager::Instance().GetGameStats();
    stats.CheckTATodayStats();
    stats.AddDailyMergeEnergyCost(AirDropHelper::GetCurDailyTriggerPower() - 1 - stats.GetCurMergeEnergyCost());
    Enter({{kMiddle, kTrunk}});
    ASSERT_FALSE(Drop().AirDropIsOpen());
    Use(kMiddle);
    ASSERT_TRUE(Drop().AirDropIsOpen());
    EXPECT_EQ(Drop().CurrentGasoline, 0);
    EXPECT_EQ(Drop().JoinNum, 1);
    Settle();
    Play.Tap(Vec2(540, 1200));
    Settle();
    Press("AirDropMainView/Container/PlayBtn");
    Use(kMiddle);
    EXPECT_EQ(Drop().CurrentGasoline, 1);

    // One run a local day, even once this one has closed.
    Drop().CloseAirDrop();
    EXPECT_FALSE(Drop().CouldOpenAirDrop());
}

// A tap of the energy assist whose product an order wants is given the plain product and paid back its extra energy:
// its gasoline still counts, but none flies from it.
TEST_F(AirDrop, AnAssistedTapThatIsPaidBackFliesNoGasoline) {
    Enter({{kMiddle, kTrunk}});
    OpenWith(0);
    Press("EnergyAssist");
    ASSERT_EQ(Merge().EnergyAssistType, EnergyAssistType::Double);
    const struct {
        const char* tap;
        int wanted, gasoline;
        bool flies;
    } taps[] = {{"assisted", kTag2, 2, true}, {"paid back", kTag, 4, false}};
    for (const auto& [tap, wanted, gasoline, flies] : taps) {
        SCOPED_TRACE(tap);
        AskOnlyFor({wanted});
        Player.UseCell(kMiddle);
        bool flown = false;
        for (int frame = 0; frame < 150; ++frame) {
            Play.Step();
            flown = flown || Playtest::Driver::Find("AirDropGasolineReward");
        }
        EXPECT_EQ(Drop().CurrentGasoline, gasoline);
        EXPECT_EQ(flown, flies);
    }
}

}  // namespace
}  // namespace Game
