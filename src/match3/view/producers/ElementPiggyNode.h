#pragma once

#include "match3/view/machines/ElementWobblingNode.h"

namespace Game {

/// A piggy bank, which only explosions can crack.
class ElementPiggyNode final : public ElementWobblingNode {
public:
    GoalType GetGoalType() const override { return GoalType::Piggy; }

    NodeType GetNodeType() const override {
        using enum NodeType;
        return ByLevel({ExplodePiggy, ExplodePiggy_2, ExplodePiggy_3}, None);
    }

    SoundEffect GetSoundEffect() const override {
        using enum SoundEffect;
        return ByLevel({PiggyDown, PiggyMatch1, PiggyMatch1}, PiggyDown);
    }
};

}  // namespace Game
