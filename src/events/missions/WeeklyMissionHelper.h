#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/missions/WeeklyMissionData.h"

namespace Game::WeeklyMission {

/// The rules that hold without a running mission: who plays, which form belongs to today, the windows, how a new
/// mission is drawn, and where targets, scores and rewards come from.
class WeeklyMissionHelper {
public:
    static constexpr int OPEN_LEVEL = 81;
    static constexpr int64_t MIN_ACTIVITY_TIME = 10800;
    static constexpr int TYPE1_STAGE_COUNT = 4;
    static constexpr int TYPE1_TASK_COUNT_PER_STAGE = 4;
    static constexpr int TYPE2_STAGE_COUNT = 5;
    static constexpr int TYPE2_TASK_COUNT_PER_STAGE = 5;
    static constexpr int TYPE2_BOX_COUNT = 3;

    static bool IsCanOpen();
    /// The zone that both the form of the day and the windows are reckoned in: the one the player's record keeps.
    static int MissionZone();
    static WeeklyMissionType GetCurrentMissionType();
    static int64_t GetActivityStartTime(WeeklyMissionType missionType);
    static int64_t GetActivityEndTime(WeeklyMissionType missionType);
    static bool IsRemainTimeLessThanMin(int64_t endTime);

    static std::vector<WeeklyMissionTask> GenerateTasks(WeeklyMissionType missionType);
    /// The candidates of a category that some feature of the game reports.
    static std::vector<WeeklyMissionTaskType> Candidates(WeeklyMissionType missionType,
                                                         WeeklyMissionTaskCategory category);
    static WeeklyMissionTaskType RandomTaskType(WeeklyMissionType missionType, WeeklyMissionTaskCategory category);
    static WeeklyMissionTaskType RandomByList(const std::vector<WeeklyMissionTaskType>& taskTypes);
    static WeeklyMissionTask CreateTask(WeeklyMissionTaskType taskType, WeeklyMissionType missionType);
    static std::vector<int> GetTaskStageTargets(WeeklyMissionType missionType, WeeklyMissionTaskType taskType);
    static bool CheckTaskUnlockCondition(WeeklyMissionTaskType taskType);
    static bool IsShipFinish();
    static bool IsBalloonFinish() { return IsShipFinish(); }
    /// The dig has no level left to pay this week: all done, or joined already, or it cannot open now.
    static bool IsMergeMiningFinish();
    /// The duel has no round left this week.
    static bool IsMergePKFinish();
    static bool IsLastLevelUser();
    static bool IsImmediatePlayCompleted(WeeklyMissionTaskType taskType);

    static int GetPuzzleTaskScore(int stage, int taskIndex);
    static int GetPuzzleBoxScore(int boxIndex);
    static std::string GetRewardBoxKey(int boxIndex);
    static std::optional<std::vector<int>> GetPuzzleBoxRewards(int boxIndex);
    static std::optional<std::vector<int>> GetGemRewards(const std::string& key);
    static std::optional<std::vector<int>> GetGemFinalRewards();

    static std::string GetTaskTextKey(WeeklyMissionTaskType taskType);
    static std::string GetTaskDescriptionKey(WeeklyMissionTaskType taskType, int value);
};

}  // namespace Game::WeeklyMission
