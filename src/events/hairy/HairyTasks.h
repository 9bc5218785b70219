#pragma once

namespace Game {

/// The merge scene's task that opens the week's event on a Thursday and shows its first round.
void RegisterHairyTasks();

}  // namespace Game
