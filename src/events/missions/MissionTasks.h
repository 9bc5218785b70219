#pragma once

namespace Game::WeeklyMission {

/// Sets a player up for the missions: past level 80, with the first-time guides of both forms behind them.
void StageMissionPlayer();
void RegisterMissionTasks();

}  // namespace Game::WeeklyMission
