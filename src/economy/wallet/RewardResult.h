#pragma once

#include <vector>

#include "engine/core/Saturate.h"

namespace Game {

/// What a claimed grant came to, for the view that shows it.
struct RewardResult {
    /// (id, count) pairs.
    std::vector<int> Rewards;
    /// Coins granted on top of the pairs.
    int CoinNum = 0;

    void SetRewards(std::vector<int> rewards) { Rewards = std::move(rewards); }
    void AddCoin(int coinNum) { CoinNum = Engine::SaturatingAdd(CoinNum, coinNum); }
};

}  // namespace Game
