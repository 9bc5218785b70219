#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace Game {

/// Boosters 1 to 3 are chosen before a level, and 11 to 13 used in one.
enum class RewardType {
    None = 0,
    Coins = 1,
    Life = 20,
    UnlimitedLives = 21,
    Booster_1 = 31,
    Booster_2 = 32,
    Booster_3 = 33,
    Booster_11 = 34,
    Booster_12 = 35,
    Booster_13 = 36,
    Add_5_Moves = 37,
    Add_3_Moves = 38,
    UnlimitedBooster_1 = 41,
    UnlimitedBooster_2 = 42,
    UnlimitedBooster_3 = 43,
    Star = 50,
    RandomBooster = 100,
    RandomPreBooster = 200,
    RandomGameBooster = 300
};

/// A reward as level and room tables write it: "31:2". The unlimited kinds count in minutes.
struct Reward {
    RewardType Type = RewardType::None;
    int Count = 0;

    Reward() = default;
    Reward(RewardType type, int count) : Type(type), Count(count) {}
    explicit Reward(std::string_view cfg);

    std::string GetRewardCfg() const;
    void AddCount(int count);

    /// A description for the designers' tools.
    std::string GetRewardInfo() const;
    static std::string GetRewardName(RewardType type);

    static RewardType RandomBoosterType();
    static RewardType RandomPreBoosterType();
    static RewardType RandomGameBoosterType();
    /// Sorts by type and draws the random rewards, avoiding repeats where it can.
    static std::vector<Reward> GenerateRewards(std::vector<Reward> rewardsCfg);

    bool operator==(const Reward&) const = default;
};

}  // namespace Game
