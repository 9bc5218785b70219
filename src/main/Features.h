#pragma once

namespace Game {

/// Plugs every feature into the registries. What is not registered here is off.
void RegisterFeatures();

/// Registers the features and asks for the first scene, on a host that is up.
void StartGame();

}  // namespace Game
