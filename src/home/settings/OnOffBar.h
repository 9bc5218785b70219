#pragma once

#include "framework/Prelude.h"

namespace Game {

/// A switch whose knob slides to the right and whose bar fills when it is on.
class OnOffBar final : public Component {
public:
    /// Told the new state after a tap.
    Action<bool> OnChange;

    /// Neither animates nor tells.
    void SetOnOff(bool isOn);

private:
    void Awake() override;
    void OnOffClick();
    /// From 0, off, to 1, on.
    void Show(float share) const;

    bool _status = true;
    float _defaultX = 0;
};

}  // namespace Game
