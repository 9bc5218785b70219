#pragma once

#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

/// A safe, whose door is the first thing to go.
class ElementSafeNode final : public ElementObstacleNode {
public:
    SoundEffect GetSoundEffect() const override;
};

}  // namespace Game
