#pragma once

namespace Game {

/// Start-up, scene switching and saving on pause.
void RegisterApp();

}  // namespace Game
