#pragma once

#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

/// A crate of eight sticks, two of each of four colours. Every hit lights one, and the last sets the crate off.
class ElementDynamiteBoxNode final : public ElementMachineNode {
public:
    /// From the last hit to the blast.
    static constexpr int kFuseFrames = 88;

    SoundEffect GetSoundEffect() const override { return SoundEffect::ElementDynamiteBoxHit; }
    GoalType GetGoalType() const override { return GoalType::Dynamite; }
    using ElementNode::DoExplode;
    /// The box has to need the colour still.
    void DoExplode(ElementColor explodeColor, float delayTime);

private:
    void PlayCircleAnimation();
    void ExplodeAnimation(float fuseSeconds);
    /// The ticking before the blast.
    void PlayReady();
};

}  // namespace Game
