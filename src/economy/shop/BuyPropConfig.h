#pragma once

#include <string_view>

#include "economy/wallet/PropID.h"

/// What boosters cost in coins, and the keys of their texts in the table of props. Other props have no keys.
namespace Game::BuyPropConfig {

int GetPropCost(PropID id);
std::string_view GetBuyPropName(PropID id);
/// The description.
std::string_view GetLanuageByBuyProp(PropID id);
// Only the boosters that are used inside a level have these two.
std::string_view GetBoosterTitleKey(PropID id);
std::string_view GetBoosterUseKey(PropID id);

}  // namespace Game::BuyPropConfig
