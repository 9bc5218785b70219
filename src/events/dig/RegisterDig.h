#pragma once

namespace Game {

/// The dig event: its record, its tasks in the merge board's queue, its item on the order bar, and the shovels that
/// orders pay.
void RegisterDig();

}  // namespace Game
