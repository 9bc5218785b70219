#pragma once

namespace Game {

/// Plugs every feature into the registries. What is not registered here is off.
void RegisterFeatures();

/// Registers the features, and those of a program that has more than the game, then asks for the first scene, on a
/// host that is up.
void StartGame(void (*registerExtras)() = nullptr);

}  // namespace Game
