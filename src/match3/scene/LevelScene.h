#pragma once

namespace Game {

/// The level scene, the intro, and the popups around a level.
void RegisterLevelScene();

}  // namespace Game
