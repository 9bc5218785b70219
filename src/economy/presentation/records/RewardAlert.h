#pragma once

#include "app/dialogs/ZDAlertBase.h"
#include "economy/presentation/records/RewardNode.h"

namespace Game {

/// A gift that flies in, opens and shows its rewards. A tap hands their nodes to the owner.
class RewardAlert : public ZDAlertBase {
public:
    /// The nodes, and the scale at which they are seen.
    Event<const std::vector<Ref<RewardNode>>&, float> OnClaimRewards;

    using ZDAlertBase::Init;
    /// The gift sets out from `position`, in the container.
    void Init(const std::vector<Reward>& rewards, Vec2 position);

    void Expose(Fields& fields) override;

protected:
    float AlertContainerScale() const override;
    void PlayShowAnimation(AlertAnimation) override;
    void PlayDismissAnimation(AlertAnimation) override;
    void OnAlertClicked() override;

    virtual std::vector<Vec3> GetShowPaths() const;
    virtual float AnimationOriginalSale() const { return 0.3f; }

private:
    void LayOut(const std::vector<Reward>& rewards);
    Ref<ZDNode> Part(std::string_view name) const { return Container()->Child<ZDNode>(name); }

    std::vector<Ref<RewardNode>> _rewardNodes;
    AnimationCurve _flyCurve = Ease::OutSine;
};

}  // namespace Game
