#pragma once

#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

/// A hydrangea: a bud, and then a flower that scatters its petals.
class ElementHydrangeaNode final : public ElementObstacleNode {
public:
    void UpdateElementSprite() override;
    /// Every hit that leaves it standing scatters petals, whatever level a level file gave it.
    NodeType GetNodeType() const override {
        return IsExplodeFinish() ? NodeType::ExplodeHydrangeaBreak : NodeType::ExplodeHydrangeaHit;
    }

protected:
    void PlayExplodeAction() override { PlayClip("Ani_Hydrangea_hit"); }
};

}  // namespace Game
