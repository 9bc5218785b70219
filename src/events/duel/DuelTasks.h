#pragma once

namespace Game {

/// The merge queue's tasks that open and end the duel's week.
void RegisterDuelTasks();

}  // namespace Game
