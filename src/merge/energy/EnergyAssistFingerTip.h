#pragma once

#include "merge/orderbar/FingerHint.h"
#include "merge/view/FingerTip.h"

namespace Game {

/// The tapping finger that a guide puts on one of the energy assist's two switches.
class EnergyAssistFingerTip : public Component, public IFingerTip {
public:
    void ShowTip() override { _finger.Show(Node(), Place(), IsMirrored()); }
    void HidenTip() override { _finger.Hide(); }

protected:
    virtual Vec2 Place() const { return {68, -62}; }
    virtual bool IsMirrored() const { return false; }

private:
    FingerHint _finger{"TopLayer"};
};

}  // namespace Game
