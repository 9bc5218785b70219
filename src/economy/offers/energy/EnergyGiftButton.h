#pragma once

#include "economy/shop/OfferCountdown.h"

namespace Game {

/// Counts down the energy gift's hour under its icon; when the hour is up it says so and the home screen takes the
/// button away.
class EnergyGiftButton final : public OfferButton {
public:
    /// While it shows: purchases are open where the player lives, and the hour runs.
    static bool IsShown();

protected:
    OfferEnd End() const override;
};

}  // namespace Game
