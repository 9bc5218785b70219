#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during one frame. Positions are screen pixels from the bottom left corner.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{};
    /// Since the frame before.
    Vec2 DeltaPosition{};

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// What the player does in this frame. It stays the same from the frame's start to its end.
/// However quick a tap is, it begins in one frame and ends in a later one.
class Input {
public:
    /// In the order in which the fingers came down. A finger is last seen in the frame in which it lifts.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static Touch GetTouch(int index) { return Touches().at(index); }

    /// The pointer is the first of the fingers.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    /// Stays where the last finger lifted.
    static Vec2 PointerPosition();

    static bool BackPressed();

    /// UTF-8, with '\b' for backspace and '\n' for return.
    static const std::string& TypedText();

    /// While this is off, a finger that comes down beside another is ignored until it lifts.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // For the host: what is posted shows from the next BeginFrame on.
    static void PostTouch(int fingerId, TouchPhase phase, Vec2 position);
    static void PostBack();
    static void PostText(const std::string& text);
    static void CancelTouches();
    static void BeginFrame();
};

}  // namespace Engine
