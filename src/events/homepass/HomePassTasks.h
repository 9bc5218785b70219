#pragma once

namespace Game {

/// The home pass's two popup tasks: the season's start (which opens it while the queue is filled) and its end (which
/// pays what is left before any popup, then shows the end, the bank and the rewards, or makes the last offer).
void RegisterHomePassTasks();

}  // namespace Game
