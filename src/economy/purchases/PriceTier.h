#pragma once

#include <span>

#include "economy/purchases/IAPProductID.h"

namespace Game {

/// The price tier that the player's purchase history gives: the 1-based place in `ids` of the first product that
/// costs more than the most the player has paid at once, and `fallback` when none does.
int TierByPurchaseHistory(std::span<const IAPProductID> ids, int fallback);

}  // namespace Game
