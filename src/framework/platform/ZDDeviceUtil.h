#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {

/// The screen and its safe area in design units, of which the screen is always 1920 high.
class ZDDeviceUtil {
public:
    static constexpr float DesignWinWidth = 1080;
    static constexpr float DesignWinHeight = 1920;
    static constexpr float PadWinWidth = 1800;

    static float GetFitWinHeight() { return DesignWinHeight; }
    static float GetFitWinWidth();
    static Rect GetSafeWinRect();

    static float GetSafeTopEdge() { return std::max(0.0f, DesignWinHeight - GetSafeWinRect().max.y); }
    static float GetSafeBottomEdge() { return GetSafeWinRect().min.y; }
    static float GetSafeLeftEdge() { return GetSafeWinRect().min.x; }
    static float GetSafeRightEdge() { return std::max(0.0f, GetFitWinWidth() - GetSafeWinRect().max.x); }
    static float GetSafeHorizontalEdge() { return 0; }

    /// Holds for every screen narrower than 15:16, and so for phones held upright too.
    static bool IsPadResolution() { return GetFitWinWidth() < PadWinWidth; }
};

}  // namespace Zendal3D
