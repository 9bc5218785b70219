/*
 * Supplies the hopping tween that the pivoted base keeps, and kills on reset.
 */
#include "match3/view/obstacles/ElementWalnutNode.h"

#include "framework/widgets/MonoHelper.h"

namespace Game {

Tween ElementWalnutNode::MovePivot(GameObject& pivot) const {
    return MonoHelper::PlayElementExplodeJump(pivot);
}

}  // namespace Game
