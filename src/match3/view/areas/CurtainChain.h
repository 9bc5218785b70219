#pragma once

#include "engine/render/Sprite.h"
#include "match3/model/Vocabulary.h"

namespace Game {

/// The chain across a curtain, with the jewel that shows what it collects and the count that it still needs.
class CurtainChain final : public Component {
public:
    /// The size of the chain, which is part of its clips' names.
    int ID = 1;

    static SpritePtr GetJewelrSprite(GoalType goal);

    void UpdateGoalNum(int count);
    void UpdateGoalColor(GoalType goal);
    void PlayHit();
    void PlayBreak();
    Vec2 GetJewelrPositon() const { return Jewel().Position(); }

private:
    GameObject& Jewel() const { return *Child("Charm/Jewel"); }

    double _hitPlayTime = -1;
    double _hitSparkTime = -1;
};

}  // namespace Game
