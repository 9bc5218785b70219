#pragma once

namespace Game {

/// The reward of a new version and the reminder of a newer one: the record, the popup task and the home button.
void RegisterVersionUpdate();

}  // namespace Game
