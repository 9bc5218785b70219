#pragma once

namespace Game {

enum class ResolutionSize { None, Default, R1080, R720, R540, R480 };

/// Rates the device, for picture quality, effects and layout.
class Device {
public:
    /// Classifies the device, once per run.
    static void Init();

    static bool ISLow();
    static bool IsHighQualityAtlas();
    /// False until some other question has classified the device.
    static bool IsSmartDevice();
    static bool IsMoveBottom();
    static bool IsLowEffect();
    static bool IsLowMem2500();
    static bool IsLowMem3000();
    static bool IsSuperLow();
    static bool ISSupportASTC();

    static ResolutionSize GetResolution();
    static float GetWebpScale();
    static float GetBgWebpScale();
    static float GetUIWebpScale();

    /// The largest top inset ever measured on this device, in pixels.
    static int GetSafeOffset();

    // The first answer of each of these holds for the run, even if the window changes.
    static bool ISWideScreen();
    static bool IsGameLongScreen();
    static int GetHotButtonCount();
};

}  // namespace Game
