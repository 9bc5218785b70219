#pragma once

#include <optional>
#include <vector>

#include "economy/wallet/CardPackRewards.h"
#include "engine/core/Saturate.h"

namespace Game {

/// What a claimed grant came to, for the view that shows it.
struct RewardResult {
    /// (id, count) pairs.
    std::vector<int> Rewards;
    /// Coins granted on top of the pairs.
    int CoinNum = 0;
    /// The card packs of the grant, opened into cards, whose openings follow the rewards' showing.
    std::vector<CardPackRewards> CardPackRewardsList;

    void SetRewards(std::vector<int> rewards) { Rewards = std::move(rewards); }
    void AddCoin(int coinNum) { CoinNum = Engine::SaturatingAdd(CoinNum, coinNum); }
    /// A pack that gave no card is not shown.
    void AppendCardPackRewards(std::optional<CardPackRewards> cardPackRewards) {
        if (cardPackRewards) {
            CardPackRewardsList.push_back(std::move(*cardPackRewards));
        }
    }
};

}  // namespace Game
