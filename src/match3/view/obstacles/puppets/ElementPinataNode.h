/*
 * A staged puppet of three levels that keeps the default clip names.
 */
#pragma once

#include "match3/view/obstacles/puppets/ElementStagedPuppetNode.h"

namespace Game {

class ElementPinataNode final : public ElementStagedPuppetNode {
public:
    ElementPinataNode() : ElementStagedPuppetNode(ElementLevel::Lv3) {}
};

}  // namespace Game
