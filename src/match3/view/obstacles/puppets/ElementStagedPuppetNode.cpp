/*
 * Plays the break of the level just lost, then the idle of the one left.
 */
#include "match3/view/obstacles/puppets/ElementStagedPuppetNode.h"

namespace Game {

void ElementStagedPuppetNode::Explode() {
    --Data().Level;
    PlayLevelLost();
}

void ElementStagedPuppetNode::PlayExplode() {
    PlayLevelLost();
    ElementNode::PlayExplode();
}

void ElementStagedPuppetNode::PlayLevelLost() const {
    // The level is already lowered: with 2 left, "Explode_3" leads to "Idle_2".
    if (const int before = Data().Level + 1; HasClips(before)) {
        Skeleton().SetAnimation(ExplodeClip(before), false);
        Skeleton().AddAnimation(GetIdleAnimationName(), false);
    }
}

}  // namespace Game
