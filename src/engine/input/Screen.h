#pragma once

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

    /// For the host.
    static void Resize(int width, int height);
    static void SetInsets(int top, int bottom);
};

}  // namespace Engine
