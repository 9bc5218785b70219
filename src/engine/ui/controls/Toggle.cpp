/*
 * Shows its state through a checkmark and, when it goes on, takes over the group's _on and
 * switches the former toggle off through Set.
 */
#include "engine/ui/controls/Toggle.h"

#include <utility>

namespace Engine {

void Toggle::SetGroup(ToggleGroup* group) {
    _group = group;
    Apply(true);
}

void Toggle::OnClicked() {
    // Without AllowSwitchOff, a click on the grouped toggle that is on does nothing.
    if (!_isOn || !_group || _group->AllowSwitchOff) {
        SetIsOn(!_isOn);
    }
}

void Toggle::Set(bool isOn, bool notify) {
    if (_isOn == isOn) {
        return;
    }
    _isOn = isOn;
    Apply(notify);
    if (notify) {
        OnValueChanged.Run(isOn);
    }
}

void Toggle::Apply(bool notify) {
    if (Checkmark) {
        Checkmark->RendererAlpha = _isOn ? 1 : 0;
    }
    if (_isOn && _group) {
        // A toggle that goes off stays in _on, so the former one can be this toggle itself, which
        // must not be switched off here.
        const Ref<Toggle> other = std::exchange(_group->_on, this);
        if (other && other.Get() != this) {
            other->Set(false, notify);
        }
    }
}

void Toggle::Expose(Fields& fields) {
    Selectable::Expose(fields);
    fields("on", _isOn);
    fields("graphic", Checkmark);
    fields("group", _group);
}

}  // namespace Engine
