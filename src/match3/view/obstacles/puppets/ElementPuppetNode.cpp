/*
 * Makes a puppet fully opaque and starts its idle clip.
 */
#include "match3/view/obstacles/puppets/ElementPuppetNode.h"

namespace Game {

void ElementPuppetNode::InitElementNode() {
    SetElementOpacity(1);
    Idle();
}

}  // namespace Game
