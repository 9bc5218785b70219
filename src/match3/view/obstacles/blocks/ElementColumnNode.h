#pragma once

#include "match3/view/obstacles/blocks/ElementBarNode.h"

namespace Game {

/// A marble column, which only explosions chip. The whole column turns the way it lies; its capital stays upright.
class ElementColumnNode final : public ElementBarNode {
public:
    NodeType GetHitEffect() const override { return NodeType::ExplodeColumnHit; }
    NodeType GetNodeType() const override { return NodeType::ExplodeColumnBreak; }
    SoundEffect GetSoundEffect() const override { return SoundEffect::ColumnMatch; }
    GoalType GetGoalType() const override { return GoalType::Column; }

    /// The body's length for the cells that the column still has.
    float Length() const;
    /// The upright body for up and down, the lying one for left and right. The first one found is kept.
    Ref<SpriteRenderer> GetBodyRenderer(TileDirection direction);

protected:
    void LayBody(TileDirection direction) override;
    float BodyLength(float cells) const override;
    float BodyThickness(TileDirection) const override { return 1.2f; }
    std::string_view GrindClip() const override { return "Grind"; }
};

}  // namespace Game
