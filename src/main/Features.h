#pragma once

namespace Game {

/// Plugs every feature into the registries. What is not registered here is off.
void RegisterFeatures();

}  // namespace Game
