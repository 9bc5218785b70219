#pragma once

namespace Game {

/// The collect event's two tasks of the home queue: the start task opens and closes the day's event and presents
/// new activities, the reward task brings back what waits to be claimed.
void RegisterCollectTasks();

}  // namespace Game
