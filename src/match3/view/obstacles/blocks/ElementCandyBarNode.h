#pragma once

#include "match3/view/obstacles/blocks/ElementBarNode.h"

namespace Game {

/// A stick of candy that its machine grinds down. The candy has a picture for each way it can lie.
class ElementCandyBarNode final : public ElementBarNode {
public:
    /// The machine across the bar, on a bar going down, and on a bar going up.
    std::vector<SpritePtr> MachineSprites;

    NodeType GetHitEffect() const override { return NodeType::CandyBarHit; }
    SoundEffect GetSoundEffect() const override { return SoundEffect::ElementCandyBarMatch; }
    GoalType GetGoalType() const override { return GoalType::CandyBar; }

    /// The candy's length for the cells that the bar still has.
    float CandyLength() const;
    void Expose(Fields& fields) override;

protected:
    void LayBody(TileDirection direction) override;
    float BodyLength(float cells) const override;
    float BodyThickness(TileDirection direction) const override;
    /// The candy comes out of the machine's side, so that it reaches the far edge of its last cell.
    float BodyStart() const override { return 0.5f; }
    std::string_view GrindClip() const override { return "Ani_Candy"; }

private:
    Ref<SpriteRenderer> _machineRenderer;
};

}  // namespace Game
