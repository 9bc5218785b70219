#pragma once

namespace Game {

/// The home scene with its screen, settings and queued popups.
void RegisterHome();

}  // namespace Game
