#pragma once

#include "home/hotbuttons/HotButtonCtrl.h"

namespace Game {

/// Counts down the energy gift's hour, and takes its button away when the hour is up.
class EnergyGiftButton final : public HotButtonCtrl {
public:
    /// While it shows: purchases are open where the player lives, and the hour runs.
    static bool IsShown();

private:
    int64_t GetRemainTime() const override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckEnd() const;
};

}  // namespace Game
