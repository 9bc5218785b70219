#pragma once

#include <any>
#include <deque>
#include <optional>

#include "economy/wallet/RewardResult.h"
#include "events/missions/WeeklyMissionData.h"
#include "framework/Prelude.h"

namespace Game::WeeklyMission {

/// A task that a report has brought to a new stage, waiting for the notice that shows it.
struct TaskCompletedParam {
    int TaskIndex = 0;
    /// The highest stage whose target the task has now reached.
    int Stage = 0;
    int ProgressAdded = 0;
    int OldProgress = 0;
    int NewProgress = 0;
    /// The target of the stage the task was in before the report.
    int Target = 0;
    WeeklyMissionTaskType TaskType = WeeklyMissionTaskType::None;
};

/// The one runtime object of the weekly missions: it opens a mission in its window, takes every progress report,
/// moves the gem mission's stage, claims the puzzle's boxes and queues the task-completed notices.
class WeeklyMissionController : public Trackable {
public:
    static WeeklyMissionController& Instance() { return Global<WeeklyMissionController>(); }

    /// Null before the first `Init`.
    WeeklyMissionData* Data() const { return _data; }

    void Init();
    void OpenActivity(WeeklyMissionType missionType);
    bool IsOpen() const { return _data && _data->IsOpen; }
    /// The time is over and rewards wait.
    bool IsNeedRemain() const;
    void SaveData() const;

    void OnUpdateTaskProgress(const std::any& param);
    void AddTaskProgress(WeeklyMissionTaskType taskType, int amount);
    void CheckStageCompletion();
    void SwitchStage(int stage);
    /// Marks the box claimed and grants what it holds in one step, so that a kill can neither lose nor double it;
    /// the view hears "MissionEvent_PuzzleBoxRewardClaimed" and shows what was granted.
    void ClaimPuzzleBoxReward(int boxIndex);
    /// What the last box claim granted, once.
    std::optional<RewardResult> TakeGrantedBoxReward() { return std::exchange(_grantedBoxReward, std::nullopt); }

    void AppendTaskCompletedEvent(const TaskCompletedParam& param);
    bool HasTaskCompletedEvent() const { return !_taskCompletedEvents.empty(); }
    std::optional<TaskCompletedParam> GetNextTaskCompletedEvent();
    void ClearTaskCompletedEvents() { _taskCompletedEvents.clear(); }
    bool IsImmediatePlayCompleted(WeeklyMissionTaskType taskType) const;

    bool IsInGuide() const { return _isInGuide; }
    void SetIsInGuide(bool isInGuide) { _isInGuide = isInGuide; }
    void FinishGuide();
    /// Shows the live mission's view, or its first-time guide.
    void Run();

private:
    /// Whether the mission kept aside may run again at `now`: its window has begun, or begins within the three hours
    /// that a mission may open early, and it is not over.
    bool IsAsideDue(int64_t now) const;
    /// Sets a mission of a later window aside, or drops it, and answers whether the present one now runs.
    bool LeaveLaterWindow();
    /// Gives a mission that an earlier version moved back to its own window, in a record of that version.
    void RepairMovedWindow();
    /// Saves the record, forgets the notices and shows the running mission's button.
    void Reshown();

    WeeklyMissionData* _data = nullptr;
    bool _isInitedListener = false;
    std::deque<TaskCompletedParam> _taskCompletedEvents;
    bool _isInGuide = false;
    std::optional<RewardResult> _grantedBoxReward;
};

}  // namespace Game::WeeklyMission
