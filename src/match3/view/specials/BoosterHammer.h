#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The hammer booster's hammer: it swings from its button to a cell, strikes, and swings back.
class BoosterHammer final : public Component {
public:
    /// Runs the whole swing, between two places in the world.
    void Init(Vec2 startPos, Vec2 targetPos);
    void PlayAnimation(std::string_view clipName);
};

}  // namespace Game
