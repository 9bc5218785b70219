#pragma once

#include "merge/orderbar/FingerHint.h"
#include "merge/view/FingerTip.h"

namespace Game {

/// The tapping finger that a guide puts on one of the energy assist's two switches.
class EnergyAssistFingerTip : public Component, public IFingerTip {
public:
    void ShowTip() override { _finger.Show(Node(), kPlace); }
    void HidenTip() override { _finger.Hide(); }

private:
    static constexpr Vec2 kPlace{68, -62};

    FingerHint _finger{"TopLayer"};
};

}  // namespace Game
