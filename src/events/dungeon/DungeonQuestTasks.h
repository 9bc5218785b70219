#pragma once

namespace Game {

/// The two popup tasks of the home queue: the start popup once a local day, and the main view of a won round that
/// has not been shown and paid.
void RegisterDungeonQuestTasks();

}  // namespace Game
