/*
 * Makes the board's view classes known to the component registry, in two lists: the layers with
 * the goal collection, and the views of elements, animations and collected pieces.
 */
#include "match3/view/board/RegisterBoard.h"

#include "engine/scene/ComponentRegistry.h"
#include "match3/view/board/MatchHintNode.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/effects/AnimationCollect.h"
#include "match3/view/elements/ElementNormalNode.h"

namespace Game {

void RegisterBoard() {
    RegisterComponents<TilePageLayer, ElementLayer, AnimationLayer, GoalLayer, AnimationCollect>();
    RegisterComponents<ElementNode, ElementNormalNode, AnimationNode, MatchHintAnimation, CollectNode,
                       BonusEffectTrail>();
}

}  // namespace Game
