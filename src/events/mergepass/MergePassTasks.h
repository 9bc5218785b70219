#pragma once

namespace Game {

/// The season's start, the day's tasks and the season's end, in the home screen's popup queue.
void RegisterMergePassTasks();

}  // namespace Game
