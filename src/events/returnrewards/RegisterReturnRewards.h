#pragma once

namespace Game {

/// The welcome back after a week away: its record, its popup task and its home button.
void RegisterReturnRewards();

}  // namespace Game
