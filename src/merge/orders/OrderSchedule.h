#pragma once

/// The orders that come and go by the calendar. They are looked at, in this order, whenever the merge scene starts.
namespace Game::OrderSchedule {

/// Settles, once, from when limit orders may open.
void CheckLimitOrderOpenTime();
void CheckLimitOrderClose();
/// True if a limit order has been opened.
bool CheckLimitOrderOpen();
void CheckDailyOrderOpen();
void CheckExpiredOrder();

}  // namespace Game::OrderSchedule
