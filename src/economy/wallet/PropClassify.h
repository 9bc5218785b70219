#pragma once

#include <vector>

#include "economy/wallet/Prop.h"

namespace Game {

/// One grant, split into the kinds that are presented differently. Repeats of those kinds are summed.
class PropClassify {
public:
    int CoinsCount = 0;
    /// In seconds.
    int UnlimitedLifeTime = 0;
    int MergeEnergy = 0;
    std::vector<Prop> Props;

    PropClassify() = default;
    /// Takes a flat list of (id, count) pairs.
    explicit PropClassify(const std::vector<int>& props, int quantity = 1);
    explicit PropClassify(const std::vector<Prop>& props);

    int GetRewardCount() const {
        return static_cast<int>(Props.size()) + HasCoins() + HasUnlimitedLife() + HasMergeEnergy();
    }
    bool HasCoins() const { return CoinsCount > 0; }
    bool HasUnlimitedLife() const { return UnlimitedLifeTime > 0; }
    bool HasMergeEnergy() const { return MergeEnergy > 0; }
    bool OnlyCoin() const { return HasCoins() && GetRewardCount() == 1; }
    bool OnlyLife() const { return HasUnlimitedLife() && GetRewardCount() == 1; }
    bool HasProp(int index) const { return index >= 0 && index < std::ssize(Props); }
    const Prop* GetProp(int index) const { return HasProp(index) ? &Props[index] : nullptr; }
    void SetCoins(int count) { CoinsCount = count; }

private:
    void Add(const Prop& prop);
};

}  // namespace Game
