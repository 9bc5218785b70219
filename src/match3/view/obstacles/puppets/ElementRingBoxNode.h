#pragma once

#include "match3/view/obstacles/puppets/ElementStagedPuppetNode.h"

namespace Game {

/// A box that opens on one of two rings, by its kind.
class ElementRingBoxNode final : public ElementStagedPuppetNode {
public:
    ElementRingBoxNode() : ElementStagedPuppetNode(ElementLevel::Lv4) {}

protected:
    std::string IdleClip(int level) const override;
    std::string ExplodeClip(int level) const override;

private:
    int Ring() const { return Data().Type == ElementType::RingBox_2 ? 2 : 1; }
};

}  // namespace Game
