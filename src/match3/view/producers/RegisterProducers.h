#pragma once

namespace Game {

/// The obstacles that send things out, and what comes out of them.
void RegisterProducers();

}  // namespace Game
