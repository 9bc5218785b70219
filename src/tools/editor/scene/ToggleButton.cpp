/*
 * Finds the engine toggle beside an editor choice on first use, keeps it, and switches it.
 */
#include "tools/editor/scene/ToggleButton.h"

namespace LevelEditor {

Toggle* ToggleButton::GetToggle() {
    if (!_toggle) {
        _toggle = Node().Get<Toggle>();
    }
    return _toggle.Get();
}

void ToggleButton::SetIsOn(bool isOn) {
    if (Toggle* toggle = GetToggle()) {
        toggle->SetIsOn(isOn);
    }
}

}  // namespace LevelEditor
