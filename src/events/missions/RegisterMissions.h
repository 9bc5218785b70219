#pragma once

namespace Game {

/// The weekly missions: their record, progress intake, popup tasks, buttons and views.
void RegisterMissions();

}  // namespace Game
