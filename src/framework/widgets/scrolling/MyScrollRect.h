#pragma once

#include "engine/ui/controls/ScrollRect.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// A list of the home screen, which stands still under a drag that starts across its own direction.
class MyScrollRect final : public ScrollRect {
public:
    /// Makes it scroll under every drag.
    void DisableOverride() { _enableOverride = false; }

    void OnBeginDrag(const PointerEventData& eventData) override {
        const bool isHorizontal = std::abs(eventData.Delta.x) > std::abs(eventData.Delta.y);
        if (!_enableOverride || (isHorizontal ? Horizontal : Vertical)) {
            ScrollRect::OnBeginDrag(eventData);
        }
    }

private:
    bool _enableOverride = true;
};

}  // namespace Zendal3D
