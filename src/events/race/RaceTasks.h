#pragma once

namespace Game {

/// The race's two popup tasks of the home queue: one opens a new race and shows its start view, the other brings back
/// the race view while a won round's reward waits.
void RegisterRaceTasks();

}  // namespace Game
