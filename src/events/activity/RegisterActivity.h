#pragma once

namespace Game {

/// The weekly activity boards: their records in the merge state, the items that orders carry for them, their mini
/// pack's products, their popup tasks, their item on the order bar and their views.
void RegisterActivity();

}  // namespace Game
