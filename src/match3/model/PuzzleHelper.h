#pragma once

#include "framework/Prelude.h"

namespace Game {

/// What holds for the whole of the level being played.
class PuzzleHelper {
public:
    /// Every rainbow is a super rainbow.
    static bool IsSuperLightBall() { return Global<PuzzleHelper>()._isSuperLightBall; }
    static void SetSuperLightBall(bool isOn) { Global<PuzzleHelper>()._isSuperLightBall = isOn; }

private:
    bool _isSuperLightBall = false;
};

}  // namespace Game
