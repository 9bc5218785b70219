#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The counter of merge energy: the amount, the time to the next point, or a note that energy stands still until the
/// server's time is known.
class EnergyBar final : public Component {
public:
    void EnableEvent();
    void DisableEvent();
    void UpdateEnergy();
    /// Lets the display catch up, counting the difference.
    void DigitalAnimation(const Action<>& callback);
    Ref<GameObject> IconGo() const { return Child("Icon"); }

protected:
    void OnEnable() override;
    void OnDisable() override { DisableEvent(); }

private:
    void OnClolkUpdate();
    void ShowEnergyText(int energy);

    bool _isEventInited = false;
    bool _isFull = false;
};

}  // namespace Game
