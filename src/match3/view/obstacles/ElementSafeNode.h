#pragma once

#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

/// A safe, whose door is the first thing to go. It is as large as its level file says.
class ElementSafeNode final : public ElementObstacleNode {
public:
    SoundEffect GetSoundEffect() const override;

protected:
    void InitElementNode() override;
};

}  // namespace Game
