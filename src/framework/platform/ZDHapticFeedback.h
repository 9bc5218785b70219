#pragma once

namespace Zendal3D {

enum class ZDHapticStyle { Button = 1, Light = 2 };

/// Single haptic pulses, on devices that have them.
class ZDHapticFeedback {
public:
    static bool IsAvailable();
    static void HapticOccurred(ZDHapticStyle style);
};

}  // namespace Zendal3D
