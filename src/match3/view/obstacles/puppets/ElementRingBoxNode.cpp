/*
 * Adds the ring's number to two clips: the idle at level 1 and the break from level 2, such as
 * "Explode_2_1" before "Idle_1_1".
 */
#include "match3/view/obstacles/puppets/ElementRingBoxNode.h"

namespace Game {

std::string ElementRingBoxNode::IdleClip(int level) const {
    return level == ElementLevel::Lv1 ? fmt::format("Idle_1_{}", Ring()) : ElementStagedPuppetNode::IdleClip(level);
}

std::string ElementRingBoxNode::ExplodeClip(int level) const {
    return level == ElementLevel::Lv2 ? fmt::format("Explode_2_{}", Ring())
                                      : ElementStagedPuppetNode::ExplodeClip(level);
}

}  // namespace Game
