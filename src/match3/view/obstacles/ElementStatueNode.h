#pragma once

#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

class ElementStatueNode final : public ElementObstacleNode {
public:
    /// Takes one layer off, or all but the last, outside the usual run of hits.
    void RunBreakAction(bool isGoalType, bool clearAll);
};

}  // namespace Game
