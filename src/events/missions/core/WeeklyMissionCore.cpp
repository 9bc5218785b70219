/*
 * Runs two alternating mission forms through the week, from opening a round to closing it.
 * WeeklyMissionHelper works out the window from the clock and builds the tasks;
 * WeeklyMissionController puts them into the round held by WeeklyMissionData, feeds progress in
 * and takes claims. Each task has its own stage pointer, separate from the round's, and the round
 * moves on once the unlocked tasks standing at its stage have reached their targets and been
 * claimed. Claims are kept as flags on the round, so EndCurrentActivity settles them before End
 * drops it. Times are in seconds, and days are split in UTC.
 */
#include "events/missions/core/WeeklyMissionCore.h"

#include <algorithm>
#include <chrono>

int64_t SystemTimeProvider::Now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace Test::WeeklyMission {
namespace {

using enum WeeklyMissionTaskStatus;

constexpr int64_t kDay = 86400;
constexpr int kWeek = 7;
/// 1970-01-01 was a Thursday.
constexpr int kFirstWeekday = 4;
// The two lengths add up to a full week, so each form's window starts right where the other's
// ends: Monday to Thursday, then Friday to Sunday.
constexpr int kType1Days = 4;
constexpr int kType2Days = 3;

// A null source becomes the system clock here, so the callers can use the result without a check
// of their own.
TimeSource OrSystem(const TimeSource& timeProvider) {
    return timeProvider ? timeProvider : std::make_shared<SystemTimeProvider>();
}

bool AllClaimed(const std::vector<bool>& flags) {
    return std::ranges::all_of(flags, [](bool claimed) { return claimed; });
}

/// Today's 00:00 and weekday (Sunday 0), in UTC.
std::pair<int64_t, int> Today(const TimeSource& timeProvider) {
    const int64_t now = OrSystem(timeProvider)->Now();
    // Integer division rounds toward zero, so times before 1970 need the shift to round down. For
    // -1 it gives day -1, and the next line turns that into weekday 3, a Wednesday.
    const int64_t days = now >= 0 ? now / kDay : (now - kDay + 1) / kDay;
    return {days * kDay, static_cast<int>(((days + kFirstWeekday) % kWeek + kWeek) % kWeek)};
}

}  // namespace

// These counts must match the lengths of the target lists in GetTaskStageTargets, because Open
// sizes the round's reward flags from here.
int StageCountOf(WeeklyMissionType type) {
    return type == WeeklyMissionType::Type1 ? 4 : 5;
}

// Tasks.

int WeeklyMissionTask::GetCurrentStageTarget() const {
    return CurrentStage >= 1 && CurrentStage <= StageCount() ? StageTargets[CurrentStage - 1] : 0;
}

// A stage the task does not have counts as reached, so a task with fewer stages than the round
// does not block IsStageDone.
bool WeeklyMissionTask::HasReached(int stage) const {
    return stage < 1 || stage > StageCount() || CurrentProgress >= StageTargets[stage - 1];
}

WeeklyMissionTaskStatus WeeklyMissionTask::GetTaskStatus() const {
    if (IsLocked()) {
        return NotCompleted;
    }
    // An empty flag list also counts as all claimed, so a task without stages reports Completed.
    // IsAllStagesCompleted, in contrast, returns false for it.
    if (AllClaimed(StageClaimed)) {
        return Completed;
    }
    // A pointer before the first stage has no claim flag to read.
    if (CurrentStage < 1 || static_cast<int>(StageClaimed.size()) < CurrentStage || StageClaimed[CurrentStage - 1]) {
        return NotCompleted;
    }
    return CurrentProgress >= GetCurrentStageTarget() ? CanClaim : NotCompleted;
}

void WeeklyMissionTask::AddProgress(int amount) {
    // Progress that arrives while the task is locked is dropped, not kept for later.
    if (!IsLocked()) {
        CurrentProgress += amount;
        CheckAndUpdateStage();
    }
}

void WeeklyMissionTask::SetProgress(int progress) {
    if (!IsLocked()) {
        CurrentProgress = progress;
        CheckAndUpdateStage();
    }
}

// Steps over stages that are both reached and claimed, and stops at the last stage at the latest.
// An unclaimed stage holds the pointer even if progress is far beyond it, so its reward can still
// be claimed.
void WeeklyMissionTask::CheckAndUpdateStage() {
    while (CurrentStage >= 1 && CurrentStage < StageCount() && CurrentStage <= static_cast<int>(StageClaimed.size()) &&
           CurrentProgress >= GetCurrentStageTarget() && StageClaimed[CurrentStage - 1]) {
        ++CurrentStage;
    }
}

bool WeeklyMissionTask::ClaimCurrentStage() {
    if (CurrentStage < 1 || CurrentStage > static_cast<int>(StageClaimed.size()) ||
        CurrentProgress < GetCurrentStageTarget() || StageClaimed[CurrentStage - 1]) {
        return false;
    }
    StageClaimed[CurrentStage - 1] = true;
    // StageTargets[CurrentStage] is the next stage's target, since stage n sits at position n - 1.
    // With targets 10, 20, 40, 60 and progress 25, claiming stage 1 moves the pointer to 2, but
    // claiming stage 2 leaves it there because 40 is not reached. CheckAndUpdateStage moves it on
    // after later progress.
    if (CurrentStage < StageCount() && CurrentProgress >= StageTargets[CurrentStage]) {
        ++CurrentStage;
    }
    return true;
}

bool WeeklyMissionTask::IsAllStagesCompleted() const {
    return !StageClaimed.empty() && AllClaimed(StageClaimed);
}

// Rounds.

bool WeeklyMissionRound::IsCurrentStageCompleted() const {
    // Only unlocked tasks whose own pointer equals the round's stage can hold the round back.
    // Tasks at another stage are passed over, and with no task left to check the result is true.
    return CurrentStage >= 1 && std::ranges::all_of(Tasks, [this](const WeeklyMissionTask& task) {
               return task.IsLocked() || task.CurrentStage != CurrentStage ||
                      task.CurrentProgress >= task.GetCurrentStageTarget();
           });
}

bool WeeklyMissionRound::IsCurrentStageAllClaimed() const {
    if (CurrentStage < 1 || CurrentStage > static_cast<int>(StageRewardClaimed.size())) {
        return false;
    }
    // Looks for an unlocked task at this stage whose flag is still false. The size test comes
    // before the index, so a short flag list is not read past its end.
    return std::ranges::none_of(Tasks, [this](const WeeklyMissionTask& task) {
        return !task.IsLocked() && task.CurrentStage == CurrentStage &&
               static_cast<int>(task.StageClaimed.size()) >= CurrentStage && !task.StageClaimed[CurrentStage - 1];
    });
}

bool WeeklyMissionRound::CanEnterNextStage() const {
    return IsCurrentStageCompleted() && IsCurrentStageAllClaimed() && CurrentStage < StageCount();
}

void WeeklyMissionRound::EnterNextStage() {
    if (CanEnterNextStage()) {
        ++CurrentStage;
    }
}

// The last stage has no next one to enter, so the round stays on it, and completion is judged by
// that stage being both reached and claimed.
bool WeeklyMissionRound::IsAllStagesCompleted() const {
    return CurrentStage >= StageCount() && IsCurrentStageCompleted() && IsCurrentStageAllClaimed();
}

int WeeklyMissionRound::GetCurrentStageCompletedTaskCount() const {
    return static_cast<int>(std::ranges::count_if(Tasks, [this](const WeeklyMissionTask& task) {
        return !task.IsLocked() && task.CurrentStage == CurrentStage &&
               task.CurrentProgress >= task.GetCurrentStageTarget();
    }));
}

int WeeklyMissionRound::GetCurrentStageTotalTaskCount() const {
    return static_cast<int>(std::ranges::count_if(Tasks, [this](const WeeklyMissionTask& task) {
        return !task.IsLocked() && task.CurrentStage == CurrentStage;
    }));
}

// Compares progress with the given stage's target and ignores the pointers, so it can judge stages
// before or after the round's current one. The separate test for an unlocked task is needed
// because the second check alone would be true for a round with no tasks or only locked ones.
bool WeeklyMissionRound::IsStageDone(int stage) const {
    const bool anyUnlocked = std::ranges::any_of(Tasks, [](const WeeklyMissionTask& task) { return !task.IsLocked(); });
    return anyUnlocked && std::ranges::all_of(Tasks, [stage](const WeeklyMissionTask& task) {
               return task.IsLocked() || task.HasReached(stage);
           });
}

// The record.

WeeklyMissionData::WeeklyMissionData(const TimeSource& timeProvider) : _timeProvider(OrSystem(timeProvider)) {}

void WeeklyMissionData::SetTimeProvider(const TimeSource& timeProvider) {
    _timeProvider = OrSystem(timeProvider);
}

// Does nothing while a round is open, so End must come first to replace one. The new round starts
// without tasks; OpenActivity adds them afterwards.
void WeeklyMissionData::Open(WeeklyMissionType missionType, int64_t beginTime, int64_t endTime) {
    if (IsOpen) {
        return;
    }
    CurrentRound = std::make_unique<WeeklyMissionRound>();
    CurrentRound->MissionType = missionType;
    CurrentRound->BeginTime = beginTime;
    CurrentRound->EndTime = endTime;
    CurrentRound->StageRewardClaimed.assign(static_cast<size_t>(StageCountOf(missionType)), false);
    IsOpen = true;
}

// The end second itself still counts as active, and CanEnd becomes true one second later. Only the
// end is tested, so a round opened ahead of its BeginTime takes progress at once.
bool WeeklyMissionData::IsOpenAndActive() const {
    return IsOpen && CurrentRound && _timeProvider->Now() <= CurrentRound->EndTime;
}

bool WeeklyMissionData::CanEnd() const {
    return IsOpen && CurrentRound && _timeProvider->Now() > CurrentRound->EndTime;
}

void WeeklyMissionData::End() {
    if (!IsOpen || !CurrentRound) {
        return;
    }
    const int64_t end = CurrentRound->EndTime;
    // The end time identifies a finished round in the list; zero is not recorded, and neither is a
    // value already there.
    if (end != 0 && std::ranges::find(FinishedRoundEndTimeList, end) == FinishedRoundEndTimeList.end()) {
        FinishedRoundEndTimeList.push_back(end);
    }
    CurrentRound.reset();
    IsOpen = false;
}

int64_t WeeklyMissionData::GetRemainTime() const {
    return IsOpen && CurrentRound ? std::max<int64_t>(0, CurrentRound->EndTime - _timeProvider->Now()) : 0;
}

// Reports a stage reward that is earned but not claimed, or the final reward once the last stage
// is reached and claimed. EndCurrentActivity uses it to decide whether anything has to be settled.
bool WeeklyMissionData::HasUnclaimedRewards() const {
    if (!IsOpen || !CurrentRound) {
        return false;
    }
    const WeeklyMissionRound& round = *CurrentRound;
    for (size_t at = 0; at < round.StageRewardClaimed.size(); ++at) {
        if (!round.StageRewardClaimed[at] && round.IsStageDone(static_cast<int>(at) + 1)) {
            return true;
        }
    }
    return round.IsAllStagesCompleted() && !round.FinalRewardClaimed;
}

// Windows and tasks.

WeeklyMissionType WeeklyMissionHelper::GetCurrentMissionType(const TimeSource& timeProvider) {
    const int weekday = Today(timeProvider).second;
    // Weekdays 1 to 4 are Monday to Thursday; Friday, Saturday and Sunday (5, 6 and 0) fall to the
    // other form.
    return weekday >= 1 && weekday <= 4 ? WeeklyMissionType::Type1 : WeeklyMissionType::Type2;
}

int64_t WeeklyMissionHelper::GetActivityEndTime(WeeklyMissionType missionType, const TimeSource& timeProvider) {
    const auto [today, weekday] = Today(timeProvider);
    // 23:59:59 of the coming Thursday, or of the coming Sunday, today included: the next form's day begins after it.
    const int lastDay = missionType == WeeklyMissionType::Type1 ? 4 : 0;
    // The double modulo keeps the day distance within 0 to 6 even when the subtraction is
    // negative. On a Tuesday (2), Type1 gives 2 days and so Thursday's last second; Type2 gives
    // -2, which becomes 5, and so Sunday's last second.
    return today + (((lastDay - weekday) % kWeek + kWeek) % kWeek + 1) * kDay - 1;
}

// Counted back from the end, so it belongs to the same window as GetActivityEndTime. Asked for
// Type1 on a Friday, it gives the coming Monday, which is still ahead.
int64_t WeeklyMissionHelper::GetActivityStartTime(WeeklyMissionType missionType, const TimeSource& timeProvider) {
    const int days = missionType == WeeklyMissionType::Type1 ? kType1Days : kType2Days;
    return GetActivityEndTime(missionType, timeProvider) + 1 - days * kDay;
}

// Exactly the minimum still counts as enough time, while a window already over gives a negative
// remainder and so returns true.
bool WeeklyMissionHelper::IsRemainTimeLessThanMin(int64_t endTime, const TimeSource& timeProvider) {
    return endTime - OrSystem(timeProvider)->Now() < MIN_ACTIVITY_TIME;
}

// Type1 gets four tasks and Type2 five, with ConsumeEnergy placed before PassHardLevel. The order
// matters because ClaimTaskReward addresses tasks by their position in this list.
std::vector<WeeklyMissionTask> WeeklyMissionHelper::GenerateTasks(WeeklyMissionType missionType) {
    using enum WeeklyMissionTaskType;
    std::vector<WeeklyMissionTaskType> types{CollectCard, CompleteRace, CompleteOrder};
    if (missionType != WeeklyMissionType::Type1) {
        types.push_back(ConsumeEnergy);
    }
    types.push_back(PassHardLevel);
    std::vector<WeeklyMissionTask> tasks;
    tasks.reserve(types.size());
    for (const WeeklyMissionTaskType type : types) {
        tasks.push_back(CreateTask(type, missionType));
    }
    return tasks;
}

WeeklyMissionTask WeeklyMissionHelper::CreateTask(WeeklyMissionTaskType taskType, WeeklyMissionType missionType) {
    WeeklyMissionTask task;
    task.TaskType = taskType;
    task.Category = GetTaskCategory(taskType);
    task.StageTargets = GetTaskStageTargets(missionType, taskType);
    // One flag per target keeps the two lists the same length, which the pointer checks in the
    // task rely on.
    task.StageClaimed.assign(task.StageTargets.size(), false);
    task.UnlockCondition = GetTaskUnlockConditionDesc(taskType);
    return task;
}

// Targets are totals for the whole round, not amounts per stage: CollectCard in Type1 needs 10 for
// stage 1 and 10 more, 20 in all, for stage 2. An empty list means that the form has no stages for
// that task.
std::vector<int> WeeklyMissionHelper::GetTaskStageTargets(WeeklyMissionType missionType,
                                                          WeeklyMissionTaskType taskType) {
    using enum WeeklyMissionTaskType;
    const bool gem = missionType == WeeklyMissionType::Type1;
    switch (taskType) {
        case CollectCard: return gem ? std::vector{10, 20, 40, 60} : std::vector{10, 20, 30, 40, 60};
        case ConsumeCoin: return gem ? std::vector{500, 1000, 2000, 4000} : std::vector{500, 1000, 2000, 3000, 4000};
        case CompleteRace: return gem ? std::vector{1, 2, 3, 5} : std::vector{1, 2, 3, 4, 5};
        case CompleteCollection: return gem ? std::vector{1, 3, 6, 10} : std::vector{1, 3, 5, 7, 10};
        case CompleteMining: return gem ? std::vector{7, 14, 24, 34} : std::vector<int>();
        case ConsumeEnergy: return gem ? std::vector{300, 700, 1500, 2500} : std::vector{300, 300, 700, 1500, 2500};
        case CompleteOrder: return gem ? std::vector{10, 25, 50, 80} : std::vector{10, 20, 30, 50, 80};
        case MergeCount: return gem ? std::vector{200, 500, 1200, 2000} : std::vector{200, 400, 700, 1200, 2000};
        case CompletePK: return gem ? std::vector<int>() : std::vector{1, 3, 5, 7, 9};
        case PassHardLevel: return gem ? std::vector{1, 3, 5, 8} : std::vector{1, 2, 3, 5, 8};
        case FirstPassLevel: return gem ? std::vector{10, 25, 50, 60} : std::vector{10, 20, 30, 40, 60};
        default: return {};
    }
}

WeeklyMissionTaskCategory WeeklyMissionHelper::GetTaskCategory(WeeklyMissionTaskType taskType) {
    using enum WeeklyMissionTaskType;
    using Category = WeeklyMissionTaskCategory;
    switch (taskType) {
        case CollectCard:
        case ConsumeCoin: return Category::BasicResource;
        case CompleteRace:
        case CompleteCollection: return Category::RaceCollection;
        case CompleteMining:
        case ConsumeEnergy:
        case CompleteOrder:
        case MergeCount: return Category::BusinessProduction;
        case CompletePK: return Category::EnergyConsumption;
        case PassHardLevel:
        case FirstPassLevel: return Category::LevelChallenge;
        default: return Category::None;
    }
}

// The strings mean "first round of the race" and "town level 21". CreateTask only stores the text;
// it does not lock the task.
std::string WeeklyMissionHelper::GetTaskUnlockConditionDesc(WeeklyMissionTaskType taskType) {
    using enum WeeklyMissionTaskType;
    if (taskType == CompleteRace) {
        return "第一轮竞赛";
    }
    return taskType == CompleteMining || taskType == CompletePK ? "小镇21级" : "";
}

// The controller.

WeeklyMissionController::WeeklyMissionController(const TimeSource& timeProvider)
    : _timeProvider(OrSystem(timeProvider)), _data(_timeProvider) {}

// The first step ends and replaces an expired round of the other form, so the second is left to
// end an expired round of today's own form.
void WeeklyMissionController::Init() {
    CheckAndOpenActivity();
    CheckAndEndActivity();
}

void WeeklyMissionController::CheckAndOpenActivity() {
    const WeeklyMissionType current = WeeklyMissionHelper::GetCurrentMissionType(_timeProvider);
    if (!_data.IsOpen) {
        OpenActivity(current);
        return;
    }
    // A different form alone is no reason to replace the round. Late on a Thursday OpenActivity
    // may already have opened Type2 while the weekday still says Type1, and that round is kept as
    // long as at least MIN_ACTIVITY_TIME remains.
    if (_data.CurrentRound && _data.CurrentRound->MissionType != current &&
        _data.GetRemainTime() < WeeklyMissionHelper::MIN_ACTIVITY_TIME) {
        EndCurrentActivity();
        OpenActivity(current);
    }
}

void WeeklyMissionController::CheckAndEndActivity() {
    if (_data.CanEnd()) {
        EndCurrentActivity();
    }
}

void WeeklyMissionController::OpenActivity(WeeklyMissionType missionType) {
    int64_t end = WeeklyMissionHelper::GetActivityEndTime(missionType, _timeProvider);
    // Too little time left in the requested window means the other form is opened instead, and the
    // end must then be worked out again because it belongs to another window.
    if (WeeklyMissionHelper::IsRemainTimeLessThanMin(end, _timeProvider)) {
        missionType = missionType == WeeklyMissionType::Type1 ? WeeklyMissionType::Type2 : WeeklyMissionType::Type1;
        end = WeeklyMissionHelper::GetActivityEndTime(missionType, _timeProvider);
    }
    _data.Open(missionType, WeeklyMissionHelper::GetActivityStartTime(missionType, _timeProvider), end);
    if (_data.CurrentRound) {
        // The tasks are replaced even if Open kept an existing round, so a running round must be
        // ended before this method is called.
        _data.CurrentRound->Tasks = WeeklyMissionHelper::GenerateTasks(missionType);
    }
}

void WeeklyMissionController::EndCurrentActivity() {
    if (!_data.IsOpen) {
        return;
    }
    // Settling comes before End, because End destroys the round that holds the flags.
    if (_data.HasUnclaimedRewards()) {
        AutoClaimAllRewards();
    }
    _data.End();
}

template <class Change>
void WeeklyMissionController::ChangeProgress(WeeklyMissionTaskType taskType, Change change) {
    if (!_data.IsOpenAndActive()) {
        return;
    }
    // The task's pointer is updated before the round is checked, because the round compares each
    // task's pointer with its own stage. The active check above guarantees that CurrentRound is
    // not null here.
    for (WeeklyMissionTask& task : _data.CurrentRound->Tasks) {
        if (task.TaskType == taskType && !task.IsLocked()) {
            change(task);
            task.CheckAndUpdateStage();
            CheckStageCompletion();
        }
    }
}

void WeeklyMissionController::AddTaskProgress(WeeklyMissionTaskType taskType, int amount) {
    ChangeProgress(taskType, [amount](WeeklyMissionTask& task) { task.CurrentProgress += amount; });
}

void WeeklyMissionController::UpdateTaskProgress(WeeklyMissionTaskType taskType, int progress) {
    ChangeProgress(taskType, [progress](WeeklyMissionTask& task) { task.CurrentProgress = progress; });
}

// Moves the round by one stage at most per call, even if the following stage is already complete.
void WeeklyMissionController::CheckStageCompletion() {
    if (_data.IsOpenAndActive() && _data.CurrentRound->CanEnterNextStage()) {
        ++_data.CurrentRound->CurrentStage;
    }
}

bool WeeklyMissionController::ClaimTaskReward(int taskIndex) {
    if (!_data.IsOpenAndActive() || taskIndex < 0 || taskIndex >= static_cast<int>(_data.CurrentRound->Tasks.size())) {
        return false;
    }
    WeeklyMissionTask& task = _data.CurrentRound->Tasks[taskIndex];
    if (task.GetTaskStatus() != CanClaim || !task.ClaimCurrentStage()) {
        return false;
    }
    // Claiming the last open task of a stage can be what lets the round advance, so the check
    // follows each successful claim.
    CheckStageCompletion();
    return true;
}

bool WeeklyMissionController::ClaimStageReward(int stage) {
    if (!_data.IsOpenAndActive() || stage < 1) {
        return false;
    }
    WeeklyMissionRound& round = *_data.CurrentRound;
    if (stage > static_cast<int>(round.StageRewardClaimed.size()) || round.StageRewardClaimed[stage - 1] ||
        !round.IsCurrentStageAllClaimed()) {
        return false;
    }
    round.StageRewardClaimed[stage - 1] = true;
    if (round.CanEnterNextStage()) {
        ++round.CurrentStage;
    }
    return true;
}

bool WeeklyMissionController::ClaimFinalReward() {
    if (!_data.IsOpenAndActive() || _data.CurrentRound->FinalRewardClaimed ||
        !_data.CurrentRound->IsAllStagesCompleted()) {
        return false;
    }
    _data.CurrentRound->FinalRewardClaimed = true;
    return true;
}

// Tests only that a round is open, not that it is active, because it also has to work after the
// end time has passed.
void WeeklyMissionController::AutoClaimAllRewards() {
    if (!_data.IsOpen || !_data.CurrentRound) {
        return;
    }
    WeeklyMissionRound& round = *_data.CurrentRound;
    for (WeeklyMissionTask& task : round.Tasks) {
        // Each claim sets one flag, so the loop must end. With targets 10, 20, 40, 60 and progress
        // 45 it claims stages 1, 2 and 3, then stops on the claimed third stage because 60 is not
        // reached.
        while (task.GetTaskStatus() == CanClaim && task.ClaimCurrentStage()) {
        }
    }
    // Only a stage whose tasks all reached it is paid.
    for (size_t at = 0; at < round.StageRewardClaimed.size(); ++at) {
        if (!round.StageRewardClaimed[at] && round.IsStageDone(static_cast<int>(at) + 1)) {
            round.StageRewardClaimed[at] = true;
        }
    }
    if (round.IsAllStagesCompleted() && !round.FinalRewardClaimed) {
        round.FinalRewardClaimed = true;
    }
}

// Can move the round's stage forward or back without testing completion. The tasks keep their own
// pointers, so those standing at other stages are left out of the current stage's counts.
void WeeklyMissionController::SwitchStage(int stage) {
    if (_data.IsOpenAndActive() && stage >= 1 && stage <= _data.CurrentRound->StageCount()) {
        _data.CurrentRound->CurrentStage = stage;
    }
}

void WeeklyMissionController::FinishGuide() {
    if (_data.IsOpen && _data.CurrentRound) {
        _data.CurrentRound->IsFinishGuide = true;
    }
}

// Without an open round the guide counts as finished; a new round is asked for its own flag.
bool WeeklyMissionController::IsFinishGuide() const {
    return !_data.IsOpen || !_data.CurrentRound || _data.CurrentRound->IsFinishGuide;
}

}  // namespace Test::WeeklyMission
