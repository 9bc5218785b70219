#pragma once

#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

/// A candle, whose level goes up when it is lit.
class ElementCandleNode final : public ElementObstacleNode {
public:
    bool IsLit() const { return Data().Level > ElementLevel::Lv1; }
    void Explode();
};

}  // namespace Game
