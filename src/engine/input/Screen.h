#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace Engine {

/// The screen that the game sees, in pixels from its bottom left corner.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return Vec2(Width(), Height()); }

    /// The part that no notch or system bar covers.
    static Rect SafeArea();

    /// Asks for a window of this size in pixels, or for the full screen. Where no host takes such requests, as on a
    /// phone or without a window, the screen simply takes the size.
    static void RequestResolution(int width, int height, bool fullScreen);

    /// For the host.
    static void Resize(int width, int height);
    static void SetResolutionHandler(std::function<void(int width, int height, bool fullScreen)> handler);
    static void SetInsets(int top, int bottom);
};

}  // namespace Engine
