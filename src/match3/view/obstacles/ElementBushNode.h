#pragma once

#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

/// A bush of two by two cells, which lingers over its last hit while its grass shoots up.
class ElementBushNode final : public ElementObstacleNode {
public:
    SoundEffect GetSoundEffect() const override;
    void DoExplode(float delayTime) override;
};

}  // namespace Game
