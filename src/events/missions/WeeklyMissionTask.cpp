/*
 * Tracks one task's progress through its stages and answers whether a stage's reward can be
 * claimed. AddProgress and SetProgress change the counter and then let CheckAndUpdateStage move
 * CurrentStage past stages already claimed, while ClaimStage sets a stage's flag and may move the
 * pointer itself. The status methods only read this state. Stage numbers start at 1, but both
 * vectors are indexed from 0. A locked task ignores progress changes and reports NotCompleted.
 */
#include "events/missions/WeeklyMissionTask.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"

namespace Game::WeeklyMission {

int WeeklyMissionTask::GetTaskTarget(int stage) const {
    return stage >= 1 && stage <= StageCount() ? StageTargets[stage - 1] : 0;
}

bool WeeklyMissionTask::IsStageCompleted(int stage) const {
    return stage >= 1 && stage <= StageCount() && CurrentProgress >= StageTargets[stage - 1];
}

bool WeeklyMissionTask::IsStageClaimed(int stage) const {
    return stage >= 1 && stage <= static_cast<int>(StageClaimed.size()) && StageClaimed[stage - 1];
}

// With targets 10, 20, 40, 60 and progress 25 the answer is 3, because 40 is the first target
// above 25. Claims play no part, so the result can be ahead of CurrentStage. A task without stages
// gives 0.
int WeeklyMissionTask::GetCurrentProgressStage() const {
    for (int stage = 1; stage <= StageCount(); ++stage) {
        if (StageTargets[stage - 1] > CurrentProgress) {
            return stage;
        }
    }
    return StageCount();
}

bool WeeklyMissionTask::IsProgressOverLastStageTarget() const {
    return StageCount() >= 1 && CurrentProgress >= StageTargets.back();
}

bool WeeklyMissionTask::IsAllStagesCompleted() const {
    return !StageClaimed.empty() && std::ranges::all_of(StageClaimed, [](bool claimed) { return claimed; });
}

WeeklyMissionTaskStatus WeeklyMissionTask::GetTaskStatus(int stage) const {
    using enum WeeklyMissionTaskStatus;
    if (stage < 1 || stage > StageCount() || IsLocked()) {
        return NotCompleted;
    }
    // The claim is checked before the progress, so a claimed stage stays Completed even if
    // SetProgress later lowers the counter.
    if (IsStageClaimed(stage)) {
        return Completed;
    }
    return IsStageCompleted(stage) ? CanClaim : NotCompleted;
}

WeeklyMissionTaskStatus WeeklyMissionTask::GetTaskStatus() const {
    using enum WeeklyMissionTaskStatus;
    if (IsLocked()) {
        return NotCompleted;
    }
    if (std::ranges::all_of(StageClaimed, [](bool claimed) { return claimed; })) {
        return Completed;
    }
    if (static_cast<int>(StageClaimed.size()) < CurrentStage || IsStageClaimed(CurrentStage)) {
        return NotCompleted;
    }
    return CurrentProgress >= GetCurrentStageTarget() ? CanClaim : NotCompleted;
}

void WeeklyMissionTask::AddProgress(int amount) {
    if (!IsLocked()) {
        CurrentProgress = SaturatingAdd(CurrentProgress, amount);
        CheckAndUpdateStage();
    }
}

void WeeklyMissionTask::SetProgress(int progress) {
    if (!IsLocked()) {
        CurrentProgress = progress;
        CheckAndUpdateStage();
    }
}

void WeeklyMissionTask::CheckAndUpdateStage() {
    // An unclaimed current stage holds the pointer even when progress has passed its target, so
    // its reward is not skipped.
    if (CurrentStage >= 1 && CurrentStage <= static_cast<int>(StageClaimed.size()) && !IsStageClaimed(CurrentStage)) {
        return;
    }
    while (CurrentStage < StageCount() && IsStageCompleted(CurrentStage) && IsStageClaimed(CurrentStage)) {
        ++CurrentStage;
    }
}

bool WeeklyMissionTask::ClaimStage(int stage) {
    if (stage < 1 || stage > static_cast<int>(StageClaimed.size()) || stage > StageCount() ||
        CurrentProgress < GetTaskTarget(stage) || StageClaimed[stage - 1]) {
        return false;
    }
    StageClaimed[stage - 1] = true;
    // If the next target is not reached yet, the pointer stays on the claimed stage and
    // GetTaskStatus reports NotCompleted; a later progress change moves it on through
    // CheckAndUpdateStage.
    if (stage == CurrentStage && stage < StageCount() && CurrentProgress >= GetTaskTarget(stage + 1)) {
        ++CurrentStage;
    }
    return true;
}

void WeeklyMissionTask::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", TaskType);
    coder.Encode("2", CurrentProgress);
    coder.Encode("3", CurrentStage);
    coder.Encode("4", StageTargets);
    coder.Encode("5", StageClaimed);
    coder.Encode("6", UnlockStatus);
}

// Each key must stand for the same field as in EncodeWithCoder, or saved values load into the
// wrong members.
void WeeklyMissionTask::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", TaskType);
    decoder.Decode("2", CurrentProgress);
    decoder.Decode("3", CurrentStage);
    decoder.Decode("4", StageTargets);
    decoder.Decode("5", StageClaimed);
    decoder.Decode("6", UnlockStatus);
}

}  // namespace Game::WeeklyMission
