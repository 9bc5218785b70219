#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "merge/config/MergeEnums.h"

namespace Game {

class ChessConf;
class MergeData;

/// The air drop's rules: who gets it and when, how much a tier asks and pays, and which items a paid tier drops.
class AirDropHelper {
public:
    static constexpr int AirDropOpenLevel = 18;
    /// The air drop's item on the order bar: the last of the events' items, before the limited order.
    static constexpr int kBarPlace = 600;
    static constexpr int AirDropMaxTierIndex = 3;
    static constexpr int Last7AveragePowerThreshold = 750;
    static constexpr int Last7AveragePowerThreshold3 = 2000;
    static constexpr int Last7AveragePowerThresholdLevel1 = 400;

    static constexpr int GasolineTier1_0 = 250;
    static constexpr int GasolineTier1_1 = 600;
    static constexpr int GasolineTier1_2 = 1000;
    static constexpr int GasolineTier2_0 = 450;
    static constexpr int GasolineTier2_1 = 1050;
    static constexpr int GasolineTier2_2 = 1800;
    static constexpr int GasolineTier3_0 = 450;
    static constexpr int GasolineTier3_1 = 1050;
    static constexpr int GasolineTier3_2 = 1800;
    static constexpr int RewardQuantityTier1_0 = 3;
    static constexpr int RewardQuantityTier1_1 = 6;
    static constexpr int RewardQuantityTier1_2 = 9;
    static constexpr int RewardQuantityTier2_0 = 5;
    static constexpr int RewardQuantityTier2_1 = 9;
    static constexpr int RewardQuantityTier2_2 = 13;
    static constexpr int RewardQuantityTier3_0 = 5;
    static constexpr int RewardQuantityTier3_1 = 9;
    static constexpr int RewardQuantityTier3_2 = 13;

    static constexpr float GasolineSparksMinInterval = 0.15f;
    static constexpr int GasolineSparksMaxCountInWindow = 5;
    static constexpr float GasolineSparksTimeWindow = 1.2f;

    /// The player is in the air drop's group.
    static bool IsOpenAirDrop();
    /// The merge level is high enough.
    static bool IsConfigOpen();
    /// Today's energy spending has reached the day's trigger amount.
    static bool CouldTriggerAirDrop();
    static int GetAirDropActivityLevel();
    static int GetCurDailyTriggerPower();
    static std::vector<int> GetGasolineTierThresholds(int activityLevel);
    static std::vector<int> GetRewardTierQuantities(int activityLevel);
    /// A run is open and its time is not over.
    static bool CouldProductGasoline();
    static int GetGasolineNumByPowerCost(int powerCost, int orginChessId);
    static int GetGasolineNumByClickNum(int clickNum, int orginChessId);

    /// Where the air drop's icon stands on the order bar; zero while the bar has none.
    static Vec3 GetAirDropItemIconPos();
    /// Flies the gasoline from where the product landed to the air drop's item on the order bar.
    static void PlayGasolineFlyEffect(int gasolineNum, Vec3 worldStartPos, bool maxProgress);
    /// Sparks at the item's icon, unless too many have shown just now.
    static void TryPlayGasolineSparks(Vec3 endPos);
    /// The limiter of `TryPlayGasolineSparks` on its own: answers whether a spark may show at `time`, and counts it.
    static bool TakeSparkAt(float time);
    static void ResetSparks();

    /// The items that a reward value drops: what the open orders ask for and the player can't yet merge.
    static std::vector<int> GetDropRewardChessList(int dropValue);
    static int GetFirstChessIdWithStaminaAbove20(const ChessConf& chessConf, EChessType type);
    /// The highest level of the chain that merging what the player has, plus the drops, would reach.
    static int GetTotalMergedLevelForType(const MergeData& mergeData, const ChessConf& chessConf, EChessType type,
                                          int requireLevel, int dropChessId, const std::vector<int>& alreadyDropped);
};

}  // namespace Game
