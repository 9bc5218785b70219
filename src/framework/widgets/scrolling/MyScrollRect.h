#pragma once

#include "engine/ui/controls/ScrollRect.h"
#include "framework/Prelude.h"
#include "framework/widgets/WidgetHooks.h"

namespace Zendal3D {

/// A list of the home screen, which stands still under a drag that starts across its own direction and leaves it to
/// the home pager. Away from the home screen it scrolls under every drag.
class MyScrollRect final : public ScrollRect {
public:
    /// Makes it scroll under every drag.
    void DisableOverride() { _enableOverride = false; }

    void OnBeginDrag(const PointerEventData& eventData) override {
        const bool isHorizontal = std::abs(eventData.Delta.x) > std::abs(eventData.Delta.y);
        if (!_enableOverride || !_hasPager || (isHorizontal ? Horizontal : Vertical)) {
            ScrollRect::OnBeginDrag(eventData);
        }
    }

protected:
    void Start() override { _hasPager = _enableOverride && WidgetHooks::Instance().HasHomePager(); }

private:
    bool _enableOverride = true;
    /// The home pager was up when the list started.
    bool _hasPager = false;
};

}  // namespace Zendal3D
