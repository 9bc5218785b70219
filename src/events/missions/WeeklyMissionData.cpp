/*
 * Keeps the progress of the gem and puzzle missions, answers what is done, claimable or claimed,
 * and turns the whole record into keyed fields and back. `WeeklyMissionData` holds the window and
 * one record per form, and `MissionType` picks which of the two its methods look at. Task claims
 * fill the gem's cups or raise the puzzle's score, and the cups, boxes and final reward are worked
 * out from that. `SetAside` and `TakeAside` let a running mission and a kept one trade places. The
 * ledger stays outside that trade, since its entries are named by a window's begin, and it is
 * seeded from the missions when a decoded record has none.
 */
#include "events/missions/WeeklyMissionData.h"

#include <algorithm>
#include <string>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "engine/core/Saturate.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"

namespace Game::WeeklyMission {
namespace {

using enum WeeklyMissionTaskStatus;

}  // namespace

// The gem mission.

void WeeklyMissionGem::Init(std::vector<WeeklyMissionTask> tasks) {
    Tasks = std::move(tasks);
    CurrentStage = 1;
    FinalRewardClaimed = false;
    HasShownPopup = false;
    // The guide flags are left alone here and in `Reset`, so they outlive a mission. Only the
    // count of missions joined moves, and it saturates instead of wrapping round.
    JoinNum = SaturatingAdd(JoinNum, 1);
}

void WeeklyMissionGem::Reset() {
    Tasks.clear();
    FinalRewardClaimed = false;
    CurrentStage = 1;
    HasShownPopup = false;
}

// Locked tasks are passed over and at most the first four are looked at, so the answer is true
// unless an unlocked one of them fails the test. With no tasks at all it is therefore true for
// whatever test is given.
template <class Test>
bool WeeklyMissionGem::AllCupTasks(Test test) const {
    const size_t count = std::min<size_t>(Tasks.size(), StageCount);
    for (size_t at = 0; at < count; ++at) {
        if (!Tasks[at].IsLocked() && !test(Tasks[at])) {
            return false;
        }
    }
    return true;
}

// The range checks must stay ahead of the indexing, as the short circuit is what keeps a bad index
// from reaching `Tasks`. Whether the stage can be claimed is left to `ClaimStage`.
bool WeeklyMissionGem::ClaimTaskReward(int taskIndex, int currentStage) {
    return taskIndex >= 0 && taskIndex < static_cast<int>(Tasks.size()) && currentStage >= 1 &&
           Tasks[taskIndex].ClaimStage(currentStage);
}

bool WeeklyMissionGem::IsStageCompleted(int stage) const {
    return stage >= 1 && AllCupTasks([stage](const WeeklyMissionTask& task) {
               // A task with fewer stages than the cup asks about cannot hold it back: with a
               // `StageCount()` of 3, it passes for stage 4.
               return stage > task.StageCount() || task.IsStageCompleted(stage);
           });
}

bool WeeklyMissionGem::IsStageRewardClaimed(int stage) const {
    return stage >= 1 && AllCupTasks([stage](const WeeklyMissionTask& task) { return task.IsStageClaimed(stage); });
}

// Each task is judged by where it stands against `stage`. One already past it passes without a
// look at its progress, one in it must have reached its target, and one not there yet falls back
// on its own record. For stage 2, a task in stage 3 passes, while a task in stage 2 with progress
// 7 of 10 fails.
bool WeeklyMissionGem::IsStageAllCompleted(int stage) const {
    return stage >= 1 && AllCupTasks([stage](const WeeklyMissionTask& task) {
               if (task.CurrentStage > stage) {
                   return true;
               }
               if (task.CurrentStage == stage) {
                   return task.CurrentProgress >= task.GetCurrentStageTarget();
               }
               return stage > task.StageCount() || task.IsStageCompleted(stage);
           });
}

bool WeeklyMissionGem::IsCurrentStageCompleted() const {
    return CurrentStage >= 1 && AllCupTasks([this](const WeeklyMissionTask& task) {
               // Tasks in another stage than the mission's pass untested, so this alone does not
               // prove that the cup is full. `CanEnterNextStage` also asks for the stage's claims
               // for that reason.
               return task.CurrentStage != CurrentStage || task.CurrentProgress >= task.GetCurrentStageTarget();
           });
}

bool WeeklyMissionGem::IsCurrentStageAllClaimed() const {
    return CurrentStage >= 1 && IsStageRewardClaimed(CurrentStage);
}

bool WeeklyMissionGem::CanEnterNextStage() const {
    // The strict bound keeps `CurrentStage` from passing 4: it allows the step from 3 to 4 and
    // refuses one from 4.
    return IsCurrentStageCompleted() && CurrentStage >= 1 && IsStageRewardClaimed(CurrentStage) &&
           CurrentStage < StageCount;
}

void WeeklyMissionGem::EnterNextStage() {
    if (CanEnterNextStage()) {
        ++CurrentStage;
    }
}

int WeeklyMissionGem::GetMinIncompleteStage() const {
    for (int stage = 1; stage <= StageCount; ++stage) {
        if (!IsStageAllCompleted(stage) || !IsStageRewardClaimed(stage)) {
            return stage;
        }
    }
    // The answer is 4 both when stage 4 is still open and when every stage is done, so a caller
    // cannot tell the two apart by this number. `IsAllCupRewardsClaimed` can.
    return StageCount;
}

// The lowest stage wins, so older rewards are found before newer ones. Unlike the cup tests, this
// looks at the whole task list and leaves locked tasks to `GetTaskStatus`.
int WeeklyMissionGem::GetHasTaskRewardStage() const {
    for (int stage = 1; stage <= StageCount; ++stage) {
        if (std::ranges::any_of(Tasks, [stage](const auto& task) { return task.GetTaskStatus(stage) == CanClaim; })) {
            return stage;
        }
    }
    return -1;
}

bool WeeklyMissionGem::HasCupRewardCanClaim() const {
    for (int stage = 1; stage <= StageCount; ++stage) {
        if (IsStageCompleted(stage) && !IsStageRewardClaimed(stage)) {
            return true;
        }
    }
    return false;
}

bool WeeklyMissionGem::IsAllCupRewardsClaimed() const {
    for (int stage = 1; stage <= StageCount; ++stage) {
        if (!IsStageCompleted(stage) || !IsStageRewardClaimed(stage)) {
            return false;
        }
    }
    return true;
}

bool WeeklyMissionGem::HasUnclaimedRewards() const {
    // The two halves cannot hold together: the first needs a completed cup with a claim open, the
    // second needs every cup claimed. The final reward thus counts only once the cups are through.
    return HasCupRewardCanClaim() || (IsAllCupRewardsClaimed() && !FinalRewardClaimed);
}

bool WeeklyMissionGem::HasTaskRewardCanClaim() const {
    return std::ranges::any_of(Tasks, [](const auto& task) { return task.GetTaskStatus() == CanClaim; });
}

bool WeeklyMissionGem::IsTaskRewardClaimed(int stage, int taskNumber) const {
    // Numbers run from 1 and the list from 0, so number 4 reads `Tasks[3]`. A number outside the
    // list counts as not claimed.
    return stage >= 1 && taskNumber >= 1 && taskNumber <= static_cast<int>(Tasks.size()) &&
           Tasks[taskNumber - 1].IsStageClaimed(stage);
}

int WeeklyMissionGem::GetTaskClaimedCount(int stage) const {
    int count = 0;
    // `StageCount` serves here as the number of gems in a cup, which is also four. If the list is
    // shorter, the missing numbers add 0, because `IsTaskRewardClaimed` checks the range.
    for (int number = 1; number <= StageCount; ++number) {
        count += IsTaskRewardClaimed(stage, number) ? 1 : 0;
    }
    return count;
}

// Answers true once per mission, until `Init` or `Reset` clears the flag. It only marks the
// reward; granting it is the caller's part.
bool WeeklyMissionGem::ClaimFinalReward() {
    if (FinalRewardClaimed) {
        return false;
    }
    FinalRewardClaimed = true;
    return true;
}

// The keys are the saved format and must match `InitWithCoder` one for one. Each record numbers
// its own: "5" is `HasShownPopup` here but `IsFinishGuide` in the puzzle, so the lists cannot be
// swapped or shared.
void WeeklyMissionGem::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", Tasks);
    coder.Encode("2", CurrentStage);
    coder.Encode("3", FinalRewardClaimed);
    coder.Encode("4", IsFinishGuide);
    coder.Encode("5", HasShownPopup);
    coder.Encode("6", IsFinishPlayGuide);
    coder.Encode("7", JoinNum);
}

void WeeklyMissionGem::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", Tasks);
    decoder.Decode("2", CurrentStage);
    decoder.Decode("3", FinalRewardClaimed);
    decoder.Decode("4", IsFinishGuide);
    decoder.Decode("5", HasShownPopup);
    decoder.Decode("6", IsFinishPlayGuide);
    decoder.Decode("7", JoinNum);
}

// The puzzle mission.

void WeeklyMissionPuzzle::Init(std::vector<WeeklyMissionTask> tasks) {
    Tasks = std::move(tasks);
    CurrentStage = 1;
    UnlockedStage = 1;
    Score = 0;
    HasShownPopup = false;
    JoinNum = SaturatingAdd(JoinNum, 1);
    // The flags need their full size before any claim, since `SetBoxClaimed` ignores an index
    // outside the list and the claim would leave no mark.
    InitBoxClaimed(BoxCount);
}

void WeeklyMissionPuzzle::InitBoxClaimed(int boxCount) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    BoxClaimed.assign(static_cast<size_t>(std::max(0, boxCount)), false);
}

void WeeklyMissionPuzzle::Reset() {
    Tasks.clear();
    BoxClaimed.clear();
    CurrentStage = 1;
    UnlockedStage = 1;
    Score = 0;
    HasShownPopup = false;
}

// After `Reset` the flag list is empty, each box reads as unclaimed, and the mission is not
// finished.
bool WeeklyMissionPuzzle::IsFinish() const {
    return IsBoxClaimed(0) && IsBoxClaimed(1) && IsBoxClaimed(2);
}

bool WeeklyMissionPuzzle::IsBoxClaimed(int boxIndex) const {
    return boxIndex >= 0 && boxIndex < static_cast<int>(BoxClaimed.size()) && BoxClaimed[boxIndex];
}

// Looks at the score alone, so a box already claimed still answers true and callers must ask
// `IsBoxClaimed` too. With a score of 1600, boxes 0 and 1 pass their 500 and 1500, and box 2
// misses its 3000.
bool WeeklyMissionPuzzle::IsBoxCanClaim(int boxIndex) const {
    return Score >= WeeklyMissionHelper::GetPuzzleBoxScore(boxIndex);
}

bool WeeklyMissionPuzzle::HasCanClaimBox() const {
    for (int box = 0; box < BoxCount; ++box) {
        if (IsBoxCanClaim(box) && !IsBoxClaimed(box)) {
            return true;
        }
    }
    return false;
}

void WeeklyMissionPuzzle::SetBoxClaimed(int boxIndex, bool claimed) {
    if (boxIndex >= 0 && boxIndex < static_cast<int>(BoxClaimed.size())) {
        BoxClaimed[boxIndex] = claimed;
    }
}

void WeeklyMissionPuzzle::SetAllClaimed() {
    // Keeps the list's size, so on an empty list nothing is marked and `IsFinish` stays false.
    BoxClaimed.assign(BoxClaimed.size(), true);
}

// Only the mission's current stage is asked about; a reward of another stage does not count here.
bool WeeklyMissionPuzzle::HasCanClaimTaskReward() const {
    return std::ranges::any_of(Tasks,
                               [this](const auto& task) { return task.GetTaskStatus(CurrentStage) == CanClaim; });
}

bool WeeklyMissionPuzzle::ClaimTaskReward(int taskIndex, int currentStage) {
    if (taskIndex < 0 || taskIndex >= static_cast<int>(Tasks.size())) {
        return false;
    }
    WeeklyMissionTask& task = Tasks[taskIndex];
    // The score is added only after both the status test and the claim have succeeded, so a
    // refused claim adds no points.
    if (task.GetTaskStatus(currentStage) != CanClaim || !task.ClaimStage(currentStage)) {
        return false;
    }
    AddScore(WeeklyMissionHelper::GetPuzzleTaskScore(currentStage, taskIndex));
    return true;
}

void WeeklyMissionPuzzle::AddScore(int score) {
    Score = SaturatingAdd(Score, score);
}

// Moves at most one stage per call, and only when each task's status in the current stage is
// `Completed`. The last step is from 4 to 5. `UnlockedStage` is not touched, so the new stage
// reads as locked until `UnlockStage` is called.
void WeeklyMissionPuzzle::UpdateStage() {
    if (CurrentStage <= StageCount - 1 && std::ranges::all_of(Tasks, [this](const auto& task) {
            return task.GetTaskStatus(CurrentStage) == Completed;
        })) {
        ++CurrentStage;
    }
}

void WeeklyMissionPuzzle::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", Tasks);
    coder.Encode("2", CurrentStage);
    coder.Encode("3", BoxClaimed);
    coder.Encode("4", Score);
    coder.Encode("5", IsFinishGuide);
    coder.Encode("6", UnlockedStage);
    coder.Encode("7", HasShownPopup);
    coder.Encode("8", IsFinishPlayGuide);
    coder.Encode("9", JoinNum);
}

void WeeklyMissionPuzzle::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", Tasks);
    decoder.Decode("2", CurrentStage);
    decoder.Decode("3", BoxClaimed);
    decoder.Decode("4", Score);
    decoder.Decode("5", IsFinishGuide);
    decoder.Decode("6", UnlockedStage);
    decoder.Decode("7", HasShownPopup);
    decoder.Decode("8", IsFinishPlayGuide);
    decoder.Decode("9", JoinNum);
}

// A mission kept aside.

bool WeeklyMissionAside::IsFinish() const {
    // The form's own record decides. With type `None`, or with the record absent, the mission
    // counts as not finished.
    switch (MissionType) {
        case WeeklyMissionType::Type2: return PuzzleData && PuzzleData->IsFinish();
        case WeeklyMissionType::Type1: return GemData && GemData->IsFinish();
        default: return false;
    }
}

void WeeklyMissionAside::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", MissionType);
    coder.Encode("2", BeginTime);
    coder.Encode("3", EndTime);
    coder.Encode("4", IsABTestConfig);
    coder.Encode("5", PuzzleData);
    coder.Encode("6", GemData);
    coder.EncodeUnless("7", OpenTime, int64_t{0});
}

void WeeklyMissionAside::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", MissionType);
    decoder.Decode("2", BeginTime);
    decoder.Decode("3", EndTime);
    decoder.Decode("4", IsABTestConfig);
    decoder.Decode("5", PuzzleData);
    decoder.Decode("6", GemData);
    decoder.Decode("7", OpenTime);
}

// The record.

void WeeklyMissionData::Open(WeeklyMissionType missionType, int64_t beginTime, int64_t endTime) {
    // Only the puzzle record is created on demand. For the gem form the caller must supply
    // `GemData`, without which `LiveTasks` gives null. An existing record is kept as it is, with
    // its guide flags and join count, until its `Init` runs.
    MissionType = missionType;
    BeginTime = beginTime;
    EndTime = endTime;
    if (missionType == WeeklyMissionType::Type2 && !PuzzleData) {
        PuzzleData = std::make_unique<WeeklyMissionPuzzle>();
    }
    // Cleared for each new mission, so a caller that wants the new-reward rows has to set it after
    // `Open`.
    IsABTestConfig = false;
    IsOpen = true;
}

bool WeeklyMissionData::CanOpen() {
    return WeeklyMissionHelper::IsCanOpen();
}

bool WeeklyMissionData::IsOpenAndActive() const {
    // The end second itself still counts as active, although `GetRemainTime` already gives 0 then.
    return IsOpen && UtcTimeUtil::Now() <= EndTime;
}

int64_t WeeklyMissionData::GetRemainTime() const {
    return IsOpen ? std::max<int64_t>(0, EndTime - UtcTimeUtil::Now()) : 0;
}

int64_t WeeklyMissionData::ShownRemain(int64_t remain) const {
    // For a four-day window of 345 600 seconds and three more hours, 10 800, the most shown is 356
    // 400. Smaller values pass through unchanged.
    return std::min(remain, EndTime - BeginTime + WeeklyMissionHelper::MIN_ACTIVITY_TIME);
}

bool WeeklyMissionData::IsFinish() const {
    switch (MissionType) {
        case WeeklyMissionType::Type2: return PuzzleData && PuzzleData->IsFinish();
        case WeeklyMissionType::Type1: return GemData && GemData->IsFinish();
        default: return false;
    }
}

bool WeeklyMissionData::HasUnclaimedRewards() const {
    // A finished mission has nothing left to claim by this answer, even if some task rewards were
    // never taken. The test must come first, as the form checks below would still find those.
    if (IsFinish()) {
        return false;
    }
    switch (MissionType) {
        case WeeklyMissionType::Type2:
            return PuzzleData && (PuzzleData->HasCanClaimBox() || PuzzleData->HasCanClaimTaskReward());
        case WeeklyMissionType::Type1:
            return GemData && (GemData->HasUnclaimedRewards() || GemData->HasTaskRewardCanClaim());
        default: return false;
    }
}

// The pointers lead into the live record and hold only while it stands. `TakeAside` can replace
// that record, so use them at once and do not store them.
std::optional<WeeklyMissionData::Flags> WeeklyMissionData::LiveFlags() const {
    if (MissionType == WeeklyMissionType::Type1 && GemData) {
        return Flags{&GemData->IsFinishGuide, &GemData->HasShownPopup, &GemData->IsFinishPlayGuide};
    }
    if (MissionType == WeeklyMissionType::Type2 && PuzzleData) {
        return Flags{&PuzzleData->IsFinishGuide, &PuzzleData->HasShownPopup, &PuzzleData->IsFinishPlayGuide};
    }
    return std::nullopt;
}

bool WeeklyMissionData::IsFinishGuide() const {
    // No mission means no guide left to show, hence true. A form whose record is absent answers
    // false instead.
    if (MissionType == WeeklyMissionType::None) {
        return true;
    }
    const auto flags = LiveFlags();
    return flags && *flags->FinishGuide;
}

void WeeklyMissionData::SetFinishGuide() {
    if (const auto flags = LiveFlags()) {
        *flags->FinishGuide = true;
    }
    Save();
}

bool WeeklyMissionData::IsFinishPlayGuide() const {
    const auto flags = LiveFlags();
    return flags && *flags->FinishPlayGuide;
}

// Finishing the play guide finishes the first guide as well, so this setter cannot leave the
// second flag set without the first.
void WeeklyMissionData::SetFinishPlayGuide() {
    if (const auto flags = LiveFlags()) {
        *flags->FinishGuide = true;
        *flags->FinishPlayGuide = true;
    }
    Save();
}

bool WeeklyMissionData::IsShowPopup() const {
    const auto flags = LiveFlags();
    return flags && *flags->ShownPopup;
}

// Unlike the two guide setters, this does not save; the flag reaches the file only with a later
// save.
void WeeklyMissionData::SetShowPopup() {
    if (const auto flags = LiveFlags()) {
        *flags->ShownPopup = true;
    }
}

bool WeeklyMissionData::IsCurrentStageCompleted() const {
    // `GemData` can outlast its mission, as `Open` does not clear it. The type test keeps an old
    // gem record from answering while a puzzle runs.
    return MissionType == WeeklyMissionType::Type1 && GemData && GemData->IsCurrentStageCompleted();
}

bool WeeklyMissionData::IsCurrentStageAllClaimed() const {
    return MissionType == WeeklyMissionType::Type1 && GemData && GemData->IsCurrentStageAllClaimed();
}

bool WeeklyMissionData::CanEnterNextStage() const {
    return MissionType == WeeklyMissionType::Type1 && GemData && GemData->CanEnterNextStage();
}

void WeeklyMissionData::EnterNextStage() {
    if (CanEnterNextStage()) {
        GemData->EnterNextStage();
    }
}

std::vector<WeeklyMissionTask>* WeeklyMissionData::LiveTasks() {
    if (MissionType == WeeklyMissionType::Type1) {
        return GemData ? &GemData->Tasks : nullptr;
    }
    if (MissionType == WeeklyMissionType::Type2) {
        return PuzzleData ? &PuzzleData->Tasks : nullptr;
    }
    return nullptr;
}

void WeeklyMissionData::SetAside() {
    const bool gem = MissionType == WeeklyMissionType::Type1;
    // Nothing is kept when no mission is open or the running form lacks its record, and an earlier
    // aside then stays as it was.
    if (!IsOpen || (gem ? !GemData : MissionType != WeeklyMissionType::Type2 || !PuzzleData)) {
        return;
    }
    // An aside whose window begins exactly now counts as begun and is replaced.
    if (Aside && Aside->BeginTime > UtcTimeUtil::Now()) {
        return;
    }
    auto aside = std::make_unique<WeeklyMissionAside>();
    aside->MissionType = MissionType;
    aside->BeginTime = BeginTime;
    aside->EndTime = EndTime;
    aside->IsABTestConfig = IsABTestConfig;
    aside->OpenTime = OpenTime;
    if (gem) {
        // A copy, not a move: the live record stays with the player, so the next mission of this
        // form still finds its guide flags and join count.
        aside->GemData = std::make_unique<WeeklyMissionGem>(*GemData);
    } else {
        aside->PuzzleData = std::make_unique<WeeklyMissionPuzzle>(*PuzzleData);
    }
    Aside = std::move(aside);
}

namespace {

/// Puts the kept mission's progress into the player's record of its form, whose guide flags and count stay.
template <class Form>
void Restore(std::unique_ptr<Form>& live, std::unique_ptr<Form> kept) {
    // A kept mission carries one form's record, so for the other form this is null and the
    // player's record must stay.
    if (!kept) {
        return;
    }
    if (live) {
        // The player may have finished a guide or joined more missions since this one was put
        // aside, so the live flags win and the larger count stays: kept 4 and live 5 give 5.
        // `HasShownPopup` goes with the kept mission.
        kept->IsFinishGuide = live->IsFinishGuide;
        kept->IsFinishPlayGuide = live->IsFinishPlayGuide;
        kept->JoinNum = std::max(kept->JoinNum, live->JoinNum);
    }
    live = std::move(kept);
}

}  // namespace

void WeeklyMissionData::TakeAside() {
    if (!Aside) {
        return;
    }
    // `Aside` must be emptied before `SetAside` runs. Otherwise a kept mission with a future
    // window would make it return early, or its assignment would destroy the mission being taken
    // back.
    std::unique_ptr<WeeklyMissionAside> kept = std::move(Aside);
    // The running mission goes aside whatever its window: it is the later one.
    SetAside();
    // These fields may change only after `SetAside` has copied them, or the running mission would
    // be kept under the other one's window.
    MissionType = kept->MissionType;
    BeginTime = kept->BeginTime;
    EndTime = kept->EndTime;
    IsABTestConfig = kept->IsABTestConfig;
    OpenTime = kept->OpenTime;
    Restore(GemData, std::move(kept->GemData));
    Restore(PuzzleData, std::move(kept->PuzzleData));
    // Needed when the running mission had been closed: `SetAside` then kept nothing, and the
    // mission taken back must still count as open.
    IsOpen = true;
}

void WeeklyMissionData::Dump() const {
    // The cast lets a const method share `LiveTasks`; the tasks are only read here.
    const auto* tasks = const_cast<WeeklyMissionData*>(this)->LiveTasks();
    if (!tasks) {
        return;
    }
    for (const WeeklyMissionTask& task : *tasks) {
        Log::Info("WeeklyMission task {0}: {1} stage {2}/{3}", static_cast<int>(task.TaskType), task.CurrentProgress,
                  task.CurrentStage, task.StageCount());
    }
}

void WeeklyMissionData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", IsOpen);
    coder.Encode("2", MissionType);
    coder.Encode("3", BeginTime);
    coder.Encode("4", EndTime);
    coder.Encode("5", PuzzleData);
    coder.Encode("6", GemData);
    if (IsABTestConfig) {
        coder.Encode("7", IsABTestConfig);
    }
    coder.Encode("8", Aside);
    coder.EncodeUnless("9", OpenTime, int64_t{0});
    // An empty ledger is left out, which loses nothing, because decoding seeds an empty one
    // anyway.
    if (!Ledger.IsEmpty()) {
        coder.Encode("10", Ledger);
    }
}

void WeeklyMissionData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", IsOpen);
    decoder.Decode("2", MissionType);
    decoder.Decode("3", BeginTime);
    decoder.Decode("4", EndTime);
    decoder.Decode("5", PuzzleData);
    decoder.Decode("6", GemData);
    decoder.Decode("7", IsABTestConfig);
    decoder.Decode("8", Aside);
    decoder.Decode("9", OpenTime);
    decoder.Decode("10", Ledger);
    // Seeding has to follow all the decoding, since it reads the window, both forms and the aside.
    // A ledger that already has entries is left alone.
    if (Ledger.IsEmpty()) {
        SeedLedger();
    }
}

void WeeklyMissionData::SeedLedger() {
    // A record written before the ledger was kept: what its missions show run and paid, so that the first start of
    // this version can pay none of it again.
    const auto seed = [this](WeeklyMissionType type, int64_t begin, const WeeklyMissionGem* gem,
                             const WeeklyMissionPuzzle* puzzle) {
        // A window is named by its begin, so a mission without one has nothing to be entered
        // under.
        if (type == WeeklyMissionType::None || begin == 0) {
            return;
        }
        Ledger.Run(begin);
        if (type == WeeklyMissionType::Type1 && gem) {
            for (int stage = 1; stage <= WeeklyMissionGem::StageCount; ++stage) {
                // Both tests are needed for a cup to count as paid: its tasks completed and their
                // rewards claimed.
                if (gem->IsStageCompleted(stage) && gem->IsStageRewardClaimed(stage)) {
                    Ledger.Pay(begin, stage);
                }
            }
            if (gem->FinalRewardClaimed) {
                Ledger.Pay(begin, GemFinalReward);
            }
        } else if (type == WeeklyMissionType::Type2 && puzzle) {
            for (int box = 0; box < WeeklyMissionPuzzle::BoxCount; ++box) {
                if (puzzle->IsBoxClaimed(box)) {
                    // Boxes 0 to 2 become rewards 11 to 13, clear of the gem mission's 1 to 5.
                    Ledger.Pay(begin, PuzzleBoxReward + box);
                }
            }
        }
    };
    // A closed mission is not entered, while one kept aside is entered whatever the state of the
    // running one.
    if (IsOpen) {
        seed(MissionType, BeginTime, GemData.get(), PuzzleData.get());
    }
    if (Aside) {
        seed(Aside->MissionType, Aside->BeginTime, Aside->GemData.get(), Aside->PuzzleData.get());
    }
}

}  // namespace Game::WeeklyMission
