#pragma once

namespace Game {

/// The obstacles that do something to the board when they have been worked.
void RegisterMachines();

}  // namespace Game
