#pragma once

#include "match3/view/obstacles/blocks/ElementBarNode.h"

namespace Game {

/// A stick of candy that its machine grinds down.
class ElementCandyBarNode final : public ElementBarNode {
public:
    NodeType GetHitEffect() const override { return NodeType::CandyBarHit; }
    SoundEffect GetSoundEffect() const override { return SoundEffect::ElementCandyBarMatch; }
    GoalType GetGoalType() const override { return GoalType::CandyBar; }
};

}  // namespace Game
