#pragma once

#include <span>

#include "framework/Prelude.h"
#include "framework/platform/ZDHapticFeedback.h"

namespace Game {

/// Haptic pulses and patterns, while the player has them switched on.
class HapticHelper {
public:
    // A pattern is the wait before each pulse, in frames.
    static constexpr int TripleParmas[] = {0, 3, 3};
    static constexpr int NoMovesParmas[] = {0, 3, 3, 3, 3, 3, 3, 3, 3};
    static constexpr int SuperBombParmas[] = {30, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    static constexpr int SuperLightBallParmas[] = {5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                                   3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 15};
    static constexpr int SuperCrossParmas[] = {3, 3, 3, 3, 3, 3, 3};
    static constexpr int DartsParmas[] = {2, 3, 3, 3, 3};
    static constexpr int MagnetParmas[] = {6, 3, 3, 3, 3};
    static constexpr int ShuffleParmas[] = {30, 3, 3, 3, 3, 3, 3, 3, 3};
    static constexpr int Build3Parmas[] = {0, 3, 3, 3};
    static constexpr int Build4Parmas[] = {0, 3, 3, 5, 3, 3};
    static constexpr int TreasureEnter[] = {8, 7, 6, 5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                            3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    static constexpr int DynamiteBoxParams[] = {6, 5, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

    static void Vibrate(ZDHapticStyle style = ZDHapticStyle::Light);
    static void QueueVibrate(std::span<const int> pattern);
    /// Buzzes for about so many frames.
    static void LoopVibrate(int frames);
};

}  // namespace Game
