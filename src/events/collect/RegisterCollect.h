#pragma once

namespace Game {

/// The daily collect event: its records, its counting in levels, its tasks, buttons and popups.
void RegisterCollect();

}  // namespace Game
