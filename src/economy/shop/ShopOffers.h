#pragma once

#include <vector>

#include "economy/purchases/ShopConfig.h"

/// Chooses what the shop features for this player.
namespace Game::ShopOffers {

/// The product of the first registered offer that is running, if any.
const ShopCfgItem* GetHighestPrioritySpecialPackage();

/// The cheapest products that cost at least `highestSpending`, and then the dearest of those that cost less.
std::vector<IAPProductID> ChooseBySpending(ProductRange products, float highestSpending, int count);

/// The short list that the shop opens with, under the free coins' row and the rows above the offers when they show.
std::vector<IAPProductID> Featured(bool hasFreeCoinsRow, bool hasHeadRow = false);
/// Every running offer, package and pile of coins.
std::vector<IAPProductID> All();

}  // namespace Game::ShopOffers
