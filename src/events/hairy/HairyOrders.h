#pragma once

#include "merge/orders/OrderData.h"

namespace Game {

class OrderItem;
class OrderLayer;

/// The special order on the order bar: how it comes, how it is served, and what an event that has closed leaves
/// behind, which is nothing.
namespace HairyOrderBar {

/// The special order of the current level, not stored; none when the level pays nothing.
OrderPtr BuildHairyOrder();
/// The next level's order, stored and saved, when no special order is there and its round may start; no card.
OrderPtr CreateHairyOrderData();
/// The order of an open event that has none, stored and saved, for the bar to bring in its card.
OrderPtr CheckAddHairyOrderItem();
/// Serves a delivered special order: pays the level, moves the event on, and either stores the next level's order or
/// closes the event and clears it away, all in one save; then presents the rewards, and the next round or the end.
void FinishHairyOrderItem(OrderLayer& bar, const Ref<OrderItem>& card, const std::vector<int>& slots);
/// Takes every hairy order and item off the board, out of the storehouse and out of the reward box; the caller saves.
void CleanUp();

}  // namespace HairyOrderBar

}  // namespace Game
