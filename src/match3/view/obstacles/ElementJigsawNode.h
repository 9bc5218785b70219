#pragma once

#include "match3/view/obstacles/ElementPivotedNode.h"

namespace Game {

/// A boxed piece of a jigsaw, which shakes.
class ElementJigsawNode final : public ElementPivotedNode {
protected:
    Tween MovePivot(GameObject& pivot) const override;
};

}  // namespace Game
