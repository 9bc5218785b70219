#pragma once

#include "match3/view/machines/ElementWobblingNode.h"

namespace Game {

/// A potted bud, which blooms in the colour of its first hit.
class ElementFlowerNode final : public ElementWobblingNode {
public:
    /// The colour that the hit on its way will give it.
    ElementColor MatchingColor = ElementColor::None;

    GoalType GetGoalType() const override { return GoalType::Flower; }
    NodeType GetNodeType() const override;
    SoundEffect GetSoundEffect() const override {
        return IsOpen() ? SoundEffect::ElementFlowerMatch : SoundEffect::ElementFlowerBreak;
    }
    void DoExplode(float delayTime) override;
    void Coloring();
};

}  // namespace Game
