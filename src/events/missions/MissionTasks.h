#pragma once

#include "home/tasks/MainTaskFactory.h"

namespace Game::WeeklyMission {

/// Sets a player up for the missions: past level 80, with the first-time guides of both forms behind them.
void StageMissionPlayer();
/// The home queue's start task of both forms: the first time a form's button guide, later its view once a mission,
/// and again at every visit while a mission that is over has rewards waiting.
MainTask MainTaskWeeklyMissionStart();
/// Plays the task-completed notices that wait, one after another over what the queue shows next.
MainTask MainTaskWeeklyMissionCompletedTip();
/// The first-time button guide of one form on the days of that form (`WeeklyMission1` or `WeeklyMission2`). No queue
/// lists these two: the start task guides the form that runs.
MainTask MainTaskWeeklyMission1();
MainTask MainTaskWeeklyMission2();
void RegisterMissionTasks();

}  // namespace Game::WeeklyMission
