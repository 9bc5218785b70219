#pragma once

#include "economy/presentation/records/RewardNode.h"

namespace Game {

/// A calendar day's reward, which shines once it is claimed.
class DailyRewardNode final : public RewardNode {
public:
    void ShowReward(bool animated);
    void HiddenRewardShine();

private:
    Ref<GameObject> _rewardShine;
};

/// One day of the daily bonus calendar, with up to two rewards.
class DailyCellNode final : public ZDNode {
public:
    int Day = 1;
    /// Those in use.
    std::vector<Ref<DailyRewardNode>> RewardNodes;

    void Init(int signedDays, const std::vector<Reward>& rewards);
    void ShowReward(bool animated);
    void HiddenRewardShine();

    void Expose(Fields& fields) override;

private:
    void ShowCollected(bool collected);
    void BurstDayLabel();
};

}  // namespace Game
