#pragma once

namespace Game {

/// The home scene's own popups: booster unlocks, prompts, deep links and the steps of the tutorial.
void RegisterHomeTasks();

}  // namespace Game
