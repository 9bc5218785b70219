#pragma once

namespace Game {

/// The special pieces, their flights, and the rounds.
void RegisterSpecials();

}  // namespace Game
