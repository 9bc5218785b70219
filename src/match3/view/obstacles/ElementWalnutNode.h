#pragma once

#include "match3/view/obstacles/ElementPivotedNode.h"

namespace Game {

/// A walnut, which hops.
class ElementWalnutNode final : public ElementPivotedNode {
protected:
    Tween MovePivot(GameObject& pivot) const override;
};

}  // namespace Game
