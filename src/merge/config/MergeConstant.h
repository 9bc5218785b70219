#pragma once

#include <array>

/// The numbers that the orders, the town and the energy sales share.
namespace Game::MergeConstant {

inline constexpr int MaxNormalOrderNum = 4;
inline constexpr int MaxLevelCoefficient = 150;
inline constexpr int OrderRoleNum = 19;

// The town is loaded in three sizes, the next one a little before its first building opens.
inline constexpr int MinArea1BuildID = 16;
inline constexpr int MaxArea1BuildID = 21;
inline constexpr int MinArea2BuildID = 32;
inline constexpr int MaxArea2BuildID = 40;
inline constexpr int MaxBuildID = 58;
/// The buildings that stand from the start.
inline constexpr std::array DefaultBuildId{6, 8, 10, 11, 13, 14, 17, 19, 20, 21, 24};

inline constexpr float TownDefaultSize = 0.55f;
inline constexpr float TownViewShowSize = 0.7f;
inline constexpr float TownMinSize = 0.45f;
inline constexpr float TownMaxSize = 0.8f;

inline constexpr int AdsFillMergeEnergy = 10;
inline constexpr int Buy100MergeEnergyCost = 1000;
inline constexpr int Buy100MergeEnergyHalfCost = 500;
inline constexpr int Buy220MergeEnergyCost = 2000;

// The most power that an order's items may add up to.
inline constexpr int OrderSimplePower = 50;
inline constexpr int OrderNormalPower = 250;
inline constexpr int OrderHardPower = 800;
inline constexpr int OrderLimitPower = 1500;

inline constexpr float SmallBuildBoxPower = 60;
inline constexpr float BigBuildBoxPower = 150;

struct PowerBand {
    int Min;
    int Max;
};

inline constexpr PowerBand SimpleChessPower{2, 30};
inline constexpr PowerBand NormalChessPower{31, 250};
inline constexpr PowerBand HardChessPower{251, 500};
inline constexpr PowerBand SuperHardChessPower{501, 1000};

inline constexpr int LowRecycleChessPower = 150;
inline constexpr int HighRecycleChessPower = 1200;
inline constexpr int MinShopPowerCost = 5;

inline constexpr int MergeStoreGuideLevel = 7;
inline constexpr int MergeStoreOpenLevel = 1;

}  // namespace Game::MergeConstant
