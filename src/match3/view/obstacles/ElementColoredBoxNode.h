#pragma once

#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

/// A box that only its own colour, or an explosion, can break.
class ElementColoredBoxNode final : public ElementObstacleNode {
public:
    NodeType GetNodeType() const override;
};

}  // namespace Game
