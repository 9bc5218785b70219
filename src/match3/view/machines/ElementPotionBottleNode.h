#pragma once

#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

/// A rack of four bottles: red, green, yellow and blue, or all of the rack's own colour.
class ElementPotionBottleNode final : public ElementMachineNode {
public:
    /// The cell of a bottle that has broken, and its splash.
    Event<TilePos, NodeType> OnPlayBottleExplode;

    SoundEffect GetSoundEffect() const override { return SoundEffect::PotionBottleMatch; }
    GoalType GetGoalType() const override { return GoalType::PotionBottle; }
    NodeType GetNodeType() const override { return NodeType::ExplodePotionBottle; }
    using ElementNode::DoExplode;
    void DoExplode(ElementColor explodeColor, float delayTime);

private:
    void InitElementNode() override;
    static NodeType GetNodeTypeByColor(ElementColor color) { return OfColor(NodeType::ExplodePotionBottleRed, color); }
    /// The bottles are numbered in reading order.
    Ref<GameObject> Bottle(int index) const;
    TilePos GetExplodeRowCol(int index) const { return Cell() + TilePos{index / 2, index % 2}; }
    ElementColor ColorOf(int index) const {
        return Data().IsRandomColor() ? static_cast<ElementColor>(index + 1) : Data().Color;
    }
};

}  // namespace Game
