#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// Whether a tap may switch off the one toggle that is on.
    bool AllowSwitchOff = false;

    void Expose(Fields& fields) override { fields("allowSwitchOff", AllowSwitchOff); }

private:
    friend class Toggle;

    Ref<Toggle> _on;
};

/// A switch that a tap flips.
class Toggle final : public Selectable {
public:
    Event<bool> OnValueChanged;
    /// Shown while the toggle is on.
    Ref<Graphic> Checkmark;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    void SetGroup(ToggleGroup* group);

    void Expose(Fields& fields) override;

protected:
    void OnEnable() override { Apply(false); }
    void OnClicked() override;

private:
    void Set(bool isOn, bool notify);
    /// Brings the check mark and the group in line with the state.
    void Apply(bool notify);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace Engine
