#pragma once

namespace Game {

/// The dig week's start and end in the merge board's popup queue.
void RegisterDigTasks();

}  // namespace Game
