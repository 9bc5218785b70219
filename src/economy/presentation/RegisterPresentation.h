#pragma once

namespace Game {

/// Registers the reward layer with its counters, effects, tips and popups.
void RegisterPresentation();

}  // namespace Game
