#pragma once

#include "economy/wallet/Reward.h"
#include "framework/widgets/ZDNode.h"

namespace Game {

/// One reward record as an icon with its count, or with its time in hours or minutes.
class RewardNode : public ZDNode {
public:
    /// The icon is the picture named by this and the number of the reward's type.
    std::string IconPrefixString;
    /// The gap between a time and its unit.
    int CountOffset = 4;

    static Ref<RewardNode> Create(Reward reward) { return Make("Common/Game/RewardNode", reward); }
    static Ref<RewardNode> CreateSmall1(Reward reward) { return Make("Common/Game/SmallRewardNode1", reward); }
    static Ref<RewardNode> CreateSmall2(Reward reward) { return Make("Common/Game/SmallRewardNode2", reward); }

    void Reload(Reward reward);
    void HiddenCountAction();
    const Reward& GetReward() const { return _reward; }
    /// `None` and 0 before a reward is loaded.
    RewardType Type() const { return _reward.Type; }
    int Count() const { return _reward.Count; }

    void Expose(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static Ref<RewardNode> Make(std::string_view key, Reward reward);
    /// Centres a time and its unit as a pair.
    void LayOutTime();

    Reward _reward;
};

}  // namespace Game
