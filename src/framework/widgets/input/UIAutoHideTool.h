#pragma once

#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// Hides its panel when the player taps outside it.
class UIAutoHideTool final : public Component, public IPointerClickHandler {
public:
    /// Ignores the next release: that of a tap which has just moved the panel.
    bool SkipClick = false;

    /// Takes the click, so that nothing behind the panel does.
    void OnPointerClick(const PointerEventData&) override {}

protected:
    void Update() override;

private:
    void CheckTap();

    bool _isMousePressed = false;
};

}  // namespace Zendal3D
