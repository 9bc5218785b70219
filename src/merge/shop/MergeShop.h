#pragma once

#include "framework/Prelude.h"
#include "services/analytics/TAEnums.h"

/// Buying merge items for coins. What is bought waits in the order bar's reward box.
namespace Game::MergeShop {

/// Takes and reports the coins, or says that there are too few. The caller saves.
bool Pay(int price, TACoinConsume scene);
/// Queues an item, saves it together with the wallet, and flies it off from its picture.
void Deliver(int chessId, const GameObject& icon);
/// Buys one from a slot of the sell list, if there is stock and the player can pay.
void BuyOffer(int index, const GameObject& icon);

}  // namespace Game::MergeShop
