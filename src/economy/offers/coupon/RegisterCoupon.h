#pragma once

namespace Game {

/// The coin coupon: its record, its raise of coin purchases, its start and end tasks, home button, popup and shop row.
void RegisterCoupon();

}  // namespace Game
