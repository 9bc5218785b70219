/*
 * Supplies the shaking tween that the pivoted base keeps, and kills on reset.
 */
#include "match3/view/obstacles/ElementJigsawNode.h"

#include "framework/widgets/MonoHelper.h"

namespace Game {

Tween ElementJigsawNode::MovePivot(GameObject& pivot) const {
    return MonoHelper::PlayElementExplodeAction(pivot);
}

}  // namespace Game
