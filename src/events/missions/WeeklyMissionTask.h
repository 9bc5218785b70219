#pragma once

#include <vector>

#include "app/data/MissionProgress.h"
#include "framework/coding/IZDCoding.h"

namespace Game::WeeklyMission {

enum class WeeklyMissionTaskStatus : int { NotCompleted = 0, CanClaim = 1, Completed = 2 };
enum class WeeklyMissionTaskUnlockStatus : int { Unlocked = 0, Locked = 1 };

/// One task of a mission: a counter for the whole mission against the cumulative targets of its stages (stage n at
/// position n - 1), and whether each stage's reward has been claimed.
struct WeeklyMissionTask final : IZDCoding {
    WeeklyMissionTaskType TaskType = WeeklyMissionTaskType::None;
    int CurrentProgress = 0;
    /// The first unclaimed stage, moved forward lazily.
    int CurrentStage = 1;
    std::vector<int> StageTargets;
    std::vector<bool> StageClaimed;
    WeeklyMissionTaskUnlockStatus UnlockStatus = WeeklyMissionTaskUnlockStatus::Unlocked;

    int StageCount() const { return static_cast<int>(StageTargets.size()); }
    bool IsLocked() const { return UnlockStatus == WeeklyMissionTaskUnlockStatus::Locked; }
    /// 0 outside the task's stages.
    int GetTaskTarget(int stage) const;
    int GetCurrentStageTarget() const { return GetTaskTarget(CurrentStage); }
    bool IsStageCompleted(int stage) const;
    bool IsStageClaimed(int stage) const;
    /// The first stage whose target is not reached yet; the last one once all are.
    int GetCurrentProgressStage() const;
    bool IsProgressOverLastStageTarget() const;
    bool IsAllStagesCompleted() const;
    WeeklyMissionTaskStatus GetTaskStatus(int stage) const;
    /// The status at the task's own stage pointer.
    WeeklyMissionTaskStatus GetTaskStatus() const;

    void AddProgress(int amount);
    void SetProgress(int progress);
    void CheckAndUpdateStage();
    /// Whether the stage was claimed now. It does not save.
    bool ClaimStage(int stage);

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game::WeeklyMission
