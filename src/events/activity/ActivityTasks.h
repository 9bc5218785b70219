#pragma once

namespace Game {

/// The four popup tasks of the activity boards: each theme's start, which stands in no queue, and its end, first in
/// the merge scene's queue.
void RegisterActivityTasks();

}  // namespace Game
