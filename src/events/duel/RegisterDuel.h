#pragma once

namespace Game {

/// The duel on the merge board: its record, popups, popup tasks, order-bar item and the hamburgers that merges and
/// orders earn.
void RegisterDuel();

}  // namespace Game
