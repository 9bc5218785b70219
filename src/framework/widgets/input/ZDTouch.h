#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// One finger on the screen, or the mouse pointer.
class ZDTouch {
public:
    ZDTouch(const std::optional<Engine::Touch>& touch, bool isMouse) : IsMouse(isMouse), Touch(touch) {}

    bool IsMouse;
    /// The finger's record as last seen.
    std::optional<Engine::Touch> Touch;

    std::optional<int> FingerId() const { return Touch ? std::optional(Touch->FingerId) : std::nullopt; }
    /// In screen pixels.
    Vec3 Position() const;
    /// In the world, through the main camera.
    Vec3 Location() const;

    void UpdateTouch(const Engine::Touch& touch) { Touch = touch; }
    bool IsSameTouch(const std::shared_ptr<ZDTouch>& other) const;
};

using ZDTouchPtr = std::shared_ptr<ZDTouch>;

}  // namespace Zendal3D
