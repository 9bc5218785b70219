#pragma once

#include "engine/ui/controls/Toggle.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Zendal3D {

/// An on/off switch. Taps go to the toggle on its object, whose changes drive the button.
class ZDToggleButton : public ZDButton {
public:
    /// Shows the present state and starts to answer taps; the owner calls it once.
    virtual void Init();

    ZDImage& OnImage() { return EnsureFace("OnImage", false); }
    ZDImage& OffImage() { return EnsureFace("OffImage", false); }
    Toggle& GetToggle() { return *Node().GetOrAdd<Toggle>(); }

    bool IsOn() { return GetToggle().IsOn(); }
    /// Raises no event.
    void SetIsOn(bool isOn);
    /// Sets the state and raises the click event.
    void Switch(bool value);
    virtual void SwitchOn() { ShowFace(true); }
    virtual void SwitchOff() { ShowFace(false); }

    void SetEnabled(bool enabled) override;
    void OnPointerClick(const PointerEventData&) override {}

private:
    void OnToggled(bool isOn);
    void ShowFace(bool isOn);
};

}  // namespace Zendal3D
