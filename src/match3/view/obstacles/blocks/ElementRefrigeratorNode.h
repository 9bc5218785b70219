#pragma once

#include "match3/view/elements/ElementNode.h"

namespace Game {

/// A refrigerator of two by two cells. The first hit takes its door off, and later ones knock out its ten cans.
class ElementRefrigeratorNode final : public ElementNode {
public:
    Action<> OnExplodeDoor;
    /// Hands over the cans that one hit has knocked out.
    Action<const std::vector<Ref<GameObject>>&> OnExplodeCans;
    /// The hits that it could still take before those that are now playing.
    int ExplodingNum = 0;

    using ElementNode::DoExplode;
    void DoExplode(float delayTime, int explodeCount);
    bool IsClearDoor() const;
    bool IsClearAllSoda() const { return _sodaSprites.empty(); }

    SoundEffect GetSoundEffect() const override {
        return IsClearDoor() ? SoundEffect::ElementCans : SoundEffect::ElementDoor;
    }
    GoalType GetGoalType() const override { return GoalType::Soda; }
    bool IsPlayExploding() const override { return Data().MaxExplodeNum < ExplodingNum; }
    bool IsExplodeFinish() const override { return Data().MaxExplodeNum == 0; }
    void PlayExplodeFinish(int explodeNum) override;

protected:
    void InitElementNode() override;

private:
    void PlayExplodeDoor();
    std::vector<Ref<GameObject>> CollectSoda(int count);

    /// The last one is the next to go.
    std::vector<Ref<GameObject>> _sodaSprites;
};

}  // namespace Game
