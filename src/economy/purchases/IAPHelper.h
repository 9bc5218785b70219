#pragma once

#include "economy/purchases/IAPProductFactory.h"

namespace Game {

/// Binds the SKUs that several packs share to the packs that the player sees now: those of the open festivals at their
/// current tiers, and the weekend deal's current set.
class IAPHelper {
public:
    static void UpdateHolidayConfig();
    static void UpdateWeekendConfig();
    static bool IsMergeMiniPack(IAPProductID id) { return IAPProductFactory::IsMergeMiniPack(id); }
};

}  // namespace Game
