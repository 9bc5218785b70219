#pragma once

namespace Game {

/// Nests the race in the user record and moves the player's racer with each level that ends.
void RegisterRace();

}  // namespace Game
