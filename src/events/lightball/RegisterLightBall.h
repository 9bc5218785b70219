#pragma once

namespace Game {

/// The super light ball: its record, its part in levels, its unlock popup and its button on the level start view.
void RegisterLightBall();

}  // namespace Game
