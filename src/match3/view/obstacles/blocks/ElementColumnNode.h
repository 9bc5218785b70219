#pragma once

#include "match3/view/obstacles/blocks/ElementBarNode.h"

namespace Game {

/// A marble column, which only explosions chip.
class ElementColumnNode final : public ElementBarNode {
public:
    NodeType GetHitEffect() const override { return NodeType::ExplodeColumnHit; }
    NodeType GetNodeType() const override { return NodeType::ExplodeColumnBreak; }
    SoundEffect GetSoundEffect() const override { return SoundEffect::ColumnMatch; }
    GoalType GetGoalType() const override { return GoalType::Column; }
};

}  // namespace Game
