/*
 * Keeps a toggle, its two faces and the click event in step. A tap reaches OnToggled, which gives
 * feedback and calls Switch; SetIsOn changes state and look without a click event.
 */
#include "framework/widgets/buttons/ZDToggleButton.h"

#include "framework/widgets/WidgetHooks.h"

namespace Zendal3D {

void ZDToggleButton::Init() {
    SetIsOn(IsOn());
    GetToggle().OnValueChanged.Add(Bind(this, &ZDToggleButton::OnToggled));
}

void ZDToggleButton::SetIsOn(bool isOn) {
    // Set without notice, or the change would come back through OnToggled.
    GetToggle().SetIsOnWithoutNotify(isOn);
    isOn ? SwitchOn() : SwitchOff();
}

void ZDToggleButton::Switch(bool value) {
    SetIsOn(value);
    Activate();
}

void ZDToggleButton::SetEnabled(bool enabled) {
    ZDButton::SetEnabled(enabled);
    // The toggle takes input by itself, so it is blocked as well.
    GetToggle().Interactable = enabled;
}

void ZDToggleButton::OnToggled(bool isOn) {
    WidgetHooks::Instance().PlayButtonSound();
    WidgetHooks::Instance().PulseButton();
    Switch(isOn);
}

void ZDToggleButton::ShowFace(bool isOn) {
    OnImage().SetActive(isOn);
    OffImage().SetActive(!isOn);
}

}  // namespace Zendal3D
