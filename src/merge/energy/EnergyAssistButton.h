#pragma once

#include "merge/energy/EnergyAssistFingerTip.h"

namespace Game {

/// The top bar's switch of the energy assist, which shows the mode. It is hidden until its guide has been seen.
class EnergyAssistButton final : public EnergyAssistFingerTip {
public:
    void Init();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Below and to the left of the switch, as the coins' counter is on its right.
    Vec2 Place() const override { return {-75, -70}; }
    bool IsMirrored() const override { return true; }

    void OnEnergyAssistChange() const;
    static void OnOpenEnergyAssist();
};

}  // namespace Game
