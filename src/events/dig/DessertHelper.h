#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Game {

/// The dig event's constants and small rules.
class DessertHelper {
public:
    /// Levels of one week.
    static constexpr int MaxDessertLevel = 8;
    /// Energy power that an order must be worth for each shovel it pays.
    static constexpr int DessertPowerCost = 60;

    /// The event's master switch.
    static bool IsOpenMergeDessert() { return true; }
    /// Whether the player's merge level has reached the event's opening level.
    static bool IsConfigOpen();
    /// Shovels for an order worth that much energy power.
    static int GetDessertRewardNum(int realPowerCost) {
        return realPowerCost < DessertPowerCost ? 0 : realPowerCost / DessertPowerCost;
    }
    /// Columns and rows that a shape covers upright.
    static std::pair<int, int> GetTargetSize(int targetID);
    /// Whether a shape may lie turned: squares never do.
    static bool IsTurnable(int targetID) { return targetID != 5 && targetID != 8 && targetID != 9; }
    /// The scale a shape's picture ends at when it lands in the target panel.
    static float GetTargetFlyEndScale(int targetID);
    static std::string GetTargetName(int targetID);
    /// What a level pays, as (prop id, count) pairs: its rewards, and its card packs while the album runs.
    static std::vector<int> GetLevelRewards(int level);
    /// Pays (prop id, count) pairs as the dig pays: merge items into the board's reward box, one for each of the
    /// count, everything else into the bag; then saves the user record and the merge board.
    static void ClaimRewards(const std::vector<int>& rewards);
    static std::string GetTargetItemName(int targetID);
};

}  // namespace Game
