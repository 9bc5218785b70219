#pragma once

namespace Game {

/// The merge pass: its records, the tasks that merges, orders and spent coins feed, its popups and popup tasks, its
/// button on the home screen and its item on the order bar, and its three products.
void RegisterMergePass();

}  // namespace Game
