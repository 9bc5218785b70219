#pragma once

namespace Game {

/// The merge scene's two popup tasks of the air drop: a run that is due opens, an ended one closes.
void RegisterAirDropTasks();

}  // namespace Game
