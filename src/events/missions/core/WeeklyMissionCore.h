#pragma once

// A self-contained weekly mission model on a clock of its own: rounds of two forms, tasks against cumulative stage
// targets, stage and final rewards kept as flags. It reads no table, saves nothing and calls nothing of the game.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Where the core reads the time, in Unix seconds.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual int64_t Now() const = 0;
};

/// The device's clock, in whole seconds.
class SystemTimeProvider final : public ITimeProvider {
public:
    int64_t Now() const override;
};

/// A clock that moves only when told.
class MockTimeProvider final : public ITimeProvider {
public:
    explicit MockTimeProvider(int64_t initialTime) : _currentTime(initialTime) {}
    int64_t Now() const override { return _currentTime; }
    void AddSeconds(int64_t seconds) { _currentTime += seconds; }
    void AddDays(int64_t days) { _currentTime += days * 86400; }
    void SetTime(int64_t time) { _currentTime = time; }

private:
    int64_t _currentTime;
};

namespace Test::WeeklyMission {

using TimeSource = std::shared_ptr<ITimeProvider>;

enum class WeeklyMissionType : int { None = 0, Type1 = 1, Type2 = 2 };
enum class WeeklyMissionTaskCategory : int {
    None = 0,
    BasicResource = 1,
    RaceCollection = 2,
    BusinessProduction = 3,
    EnergyConsumption = 4,
    LevelChallenge = 5,
};
enum class WeeklyMissionTaskStatus : int { NotCompleted = 0, CanClaim = 1, Completed = 2 };
enum class WeeklyMissionTaskUnlockStatus : int { Unlocked = 0, Locked = 1 };
enum class WeeklyMissionTaskType : int {
    None = 0,
    CollectCard = 101,
    ConsumeCoin = 102,
    CompleteRace = 201,
    CompleteCollection = 202,
    CompleteMining = 301,
    ConsumeEnergy = 302,
    CompleteOrder = 303,
    MergeCount = 304,
    CompletePK = 401,
    PassHardLevel = 501,
    FirstPassLevel = 502,
};

/// 4 stages for `Type1`, 5 for any other form.
int StageCountOf(WeeklyMissionType type);

struct WeeklyMissionTask {
    WeeklyMissionTaskType TaskType = WeeklyMissionTaskType::None;
    WeeklyMissionTaskCategory Category = WeeklyMissionTaskCategory::None;
    int CurrentProgress = 0;
    int CurrentStage = 1;
    std::vector<int> StageTargets;
    std::vector<bool> StageClaimed;
    WeeklyMissionTaskUnlockStatus UnlockStatus = WeeklyMissionTaskUnlockStatus::Unlocked;
    std::string UnlockCondition;

    bool IsLocked() const { return UnlockStatus == WeeklyMissionTaskUnlockStatus::Locked; }
    int StageCount() const { return static_cast<int>(StageTargets.size()); }
    int GetCurrentStageTarget() const;
    /// Whether the counter reaches the target of the stage; a stage the task does not have counts as reached.
    bool HasReached(int stage) const;
    WeeklyMissionTaskStatus GetTaskStatus() const;
    void AddProgress(int amount);
    void SetProgress(int progress);
    void CheckAndUpdateStage();
    bool ClaimCurrentStage();
    bool IsAllStagesCompleted() const;
};

struct WeeklyMissionRound {
    WeeklyMissionType MissionType = WeeklyMissionType::None;
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    std::vector<WeeklyMissionTask> Tasks;
    int CurrentStage = 1;
    std::vector<bool> StageRewardClaimed;
    bool FinalRewardClaimed = false;
    bool IsFinishGuide = false;

    int StageCount() const { return StageCountOf(MissionType); }
    bool IsCurrentStageCompleted() const;
    bool IsCurrentStageAllClaimed() const;
    bool CanEnterNextStage() const;
    void EnterNextStage();
    bool IsAllStagesCompleted() const;
    int GetCurrentStageCompletedTaskCount() const;
    int GetCurrentStageTotalTaskCount() const;
    /// Every unlocked task has reached the stage's target: only then is its reward due.
    bool IsStageDone(int stage) const;
};

class WeeklyMissionData {
public:
    explicit WeeklyMissionData(const TimeSource& timeProvider = nullptr);

    bool IsOpen = false;
    std::unique_ptr<WeeklyMissionRound> CurrentRound;
    std::vector<int64_t> FinishedRoundEndTimeList;

    void SetTimeProvider(const TimeSource& timeProvider);
    bool CanOpen() const { return !IsOpen; }
    void Open(WeeklyMissionType missionType, int64_t beginTime, int64_t endTime);
    bool IsOpenAndActive() const;
    bool CanEnd() const;
    void End();
    int64_t GetRemainTime() const;
    bool HasUnclaimedRewards() const;

private:
    TimeSource _timeProvider;
};

class WeeklyMissionHelper {
public:
    static constexpr int OPEN_LEVEL = 81;
    static constexpr int64_t MIN_ACTIVITY_TIME = 10800;

    static WeeklyMissionType GetCurrentMissionType(const TimeSource& timeProvider = nullptr);
    static int64_t GetActivityStartTime(WeeklyMissionType missionType, const TimeSource& timeProvider = nullptr);
    static int64_t GetActivityEndTime(WeeklyMissionType missionType, const TimeSource& timeProvider = nullptr);
    static bool IsRemainTimeLessThanMin(int64_t endTime, const TimeSource& timeProvider = nullptr);
    static std::vector<WeeklyMissionTask> GenerateTasks(WeeklyMissionType missionType);
    static WeeklyMissionTask CreateTask(WeeklyMissionTaskType taskType, WeeklyMissionType missionType);
    static std::vector<int> GetTaskStageTargets(WeeklyMissionType missionType, WeeklyMissionTaskType taskType);
    static WeeklyMissionTaskCategory GetTaskCategory(WeeklyMissionTaskType taskType);
    static bool CheckTaskUnlockCondition(WeeklyMissionTaskType) { return true; }
    static std::string GetTaskUnlockConditionDesc(WeeklyMissionTaskType taskType);
};

class WeeklyMissionController {
public:
    explicit WeeklyMissionController(const TimeSource& timeProvider = nullptr);

    WeeklyMissionData& Data() { return _data; }
    bool IsInGuide = true;

    void Init();
    void CheckAndOpenActivity();
    void CheckAndEndActivity();
    void AddTaskProgress(WeeklyMissionTaskType taskType, int amount);
    void UpdateTaskProgress(WeeklyMissionTaskType taskType, int progress);
    bool ClaimTaskReward(int taskIndex);
    bool ClaimStageReward(int stage);
    bool ClaimFinalReward();
    void SwitchStage(int stage);
    void FinishGuide();
    bool IsFinishGuide() const;
    void SetIsInGuide(bool isInGuide) { IsInGuide = isInGuide; }
    /// What a round's end claims: every reached task stage, and the stage rewards whose tasks all reached them.
    void AutoClaimAllRewards();

private:
    void OpenActivity(WeeklyMissionType missionType);
    void EndCurrentActivity();
    void CheckStageCompletion();
    template <class Change>
    void ChangeProgress(WeeklyMissionTaskType taskType, Change change);

    TimeSource _timeProvider;
    WeeklyMissionData _data;
};

}  // namespace Test::WeeklyMission
