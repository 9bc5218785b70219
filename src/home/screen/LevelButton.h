#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Labels the level button with the next level, on a face that tells its difficulty or that it is a first try.
class LevelButton final : public Component {
private:
    void OnEnable() override;
};

}  // namespace Game
