#pragma once

namespace Game {

/// Plugs the developer's tools into the game's registries: the level editor and the developer scenes. Only
/// parlow-tools calls it, after the game's own features.
void RegisterTools();

}  // namespace Game
