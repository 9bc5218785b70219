#pragma once

#include <memory>
#include <vector>

#include "app/data/FileRecord.h"
#include "app/time/WindowLedger.h"
#include "events/missions/WeeklyMissionTask.h"

namespace Game::WeeklyMission {

enum class WeeklyMissionType : int { None = 0, Type1 = 1, Type2 = 2 };

/// The gem mission (Monday to Thursday): four tasks through four stages. A stage's claimed task rewards are the gems
/// of its cup; a full cup pays the stage, and four full cups the final reward. None of this saves.
struct WeeklyMissionGem final : IZDCoding {
    static constexpr int StageCount = 4;

    std::vector<WeeklyMissionTask> Tasks;
    int CurrentStage = 1;
    bool FinalRewardClaimed = false;
    /// Kept across missions, as are `IsFinishPlayGuide` and `JoinNum`.
    bool IsFinishGuide = false;
    bool HasShownPopup = false;
    bool IsFinishPlayGuide = false;
    int JoinNum = 0;

    void Init(std::vector<WeeklyMissionTask> tasks);
    void Reset();

    bool IsFinish() const { return FinalRewardClaimed; }
    bool ClaimTaskReward(int taskIndex, int currentStage);
    bool IsStageCompleted(int stage) const;
    bool IsStageRewardClaimed(int stage) const;
    bool IsStageAllCompleted(int stage) const;
    bool IsCurrentStageCompleted() const;
    bool IsCurrentStageAllClaimed() const;
    bool CanEnterNextStage() const;
    void EnterNextStage();
    int GetMinIncompleteStage() const;
    /// -1 when no stage has a task reward to claim.
    int GetHasTaskRewardStage() const;
    bool HasCupRewardCanClaim() const;
    bool IsAllCupRewardsClaimed() const;
    bool HasUnclaimedRewards() const;
    bool HasTaskRewardCanClaim() const;
    /// `taskNumber` counts from 1.
    bool IsTaskRewardClaimed(int stage, int taskNumber) const;
    /// The gems in the stage's cup.
    int GetTaskClaimedCount(int stage) const;
    bool ClaimFinalReward();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// The first four tasks, which are all that the cups look at, unlocked ones only.
    template <class Test>
    bool AllCupTasks(Test test) const;
};

/// The puzzle mission (Friday to Sunday): five tasks through five stages. Claimed task rewards add score, which opens
/// three boxes; the third box ends the mission. None of this saves.
struct WeeklyMissionPuzzle final : IZDCoding {
    static constexpr int StageCount = 5;
    static constexpr int BoxCount = 3;

    std::vector<WeeklyMissionTask> Tasks;
    int CurrentStage = 1;
    std::vector<bool> BoxClaimed;
    int Score = 0;
    bool IsFinishGuide = false;
    /// The highest stage shown unlocked; it trails `CurrentStage` until the view has shown the unlock.
    int UnlockedStage = 1;
    bool HasShownPopup = false;
    bool IsFinishPlayGuide = false;
    int JoinNum = 0;

    void Init(std::vector<WeeklyMissionTask> tasks);
    void InitBoxClaimed(int boxCount);
    void Reset();

    bool IsFinish() const;
    bool IsBoxClaimed(int boxIndex) const;
    bool IsBoxCanClaim(int boxIndex) const;
    bool HasCanClaimBox() const;
    void SetBoxClaimed(int boxIndex, bool claimed);
    void SetAllClaimed();
    bool HasCanClaimTaskReward() const;
    bool ClaimTaskReward(int taskIndex, int currentStage);
    void AddScore(int score);
    void UpdateStage();
    bool IsStageLocked(int stage) const { return UnlockedStage < stage; }
    void UnlockStage() { UnlockedStage = CurrentStage; }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// A mission that another took the place of before its window had ended, kept with its window and progress. A clock
/// run ahead replaces the week's mission with a later week's; once the clock is back the two trade places, so that the
/// week's mission runs on with what it had, and the later one waits for its own window instead of opening again.
struct WeeklyMissionAside final : IZDCoding {
    WeeklyMissionType MissionType = WeeklyMissionType::None;
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    bool IsABTestConfig = false;
    int64_t OpenTime = 0;
    /// The record of its form; the other stays absent.
    std::unique_ptr<WeeklyMissionGem> GemData;
    std::unique_ptr<WeeklyMissionPuzzle> PuzzleData;

    bool IsFinish() const;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// All of a player's weekly missions: which form runs, its window, and the progress of each form.
class WeeklyMissionData final : public FileRecord<WeeklyMissionData> {
public:
    static constexpr std::string_view FileStem = "weeklymissiondata";

    bool IsOpen = false;
    WeeklyMissionType MissionType = WeeklyMissionType::None;
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    std::unique_ptr<WeeklyMissionPuzzle> PuzzleData;
    std::unique_ptr<WeeklyMissionGem> GemData;
    /// The running mission pays from the new-reward rows.
    bool IsABTestConfig = false;
    /// The mission that the running one took the place of before its window had ended; absent when none did.
    std::unique_ptr<WeeklyMissionAside> Aside;
    /// When the running mission was opened, by the clock of the game then; 0 in a record written before it was kept.
    int64_t OpenTime = 0;
    /// The missions' windows that have run, each named by its begin, and what each paid: the gem mission's cups 1 to 4
    /// and its final reward (`GemFinalReward`), the puzzle mission's boxes from `PuzzleBoxReward`.
    WindowLedger Ledger;
    static constexpr int GemFinalReward = 5;
    static constexpr int PuzzleBoxReward = 11;

    /// Records that the running mission pays the reward, and answers whether it may: false when its window has paid
    /// it already, and then nothing is granted.
    bool Pays(int reward) { return Ledger.Pay(BeginTime, reward); }

    /// Sets the form and its window; the form's tasks are left to the caller. It does not save.
    void Open(WeeklyMissionType missionType, int64_t beginTime, int64_t endTime);
    static bool CanOpen();
    bool IsOpenAndActive() const;
    int64_t GetRemainTime() const;
    /// What a countdown shows of `remain`: never more than a mission can have left, its window and the three hours
    /// that the next form may open early, however far the clock was set back. The mission keeps its own end.
    int64_t ShownRemain(int64_t remain) const;
    bool IsFinish() const;
    bool HasUnclaimedRewards() const;
    bool IsFinishGuide() const;
    void SetFinishGuide();
    bool IsFinishPlayGuide() const;
    void SetFinishPlayGuide();
    bool IsShowPopup() const;
    void SetShowPopup();
    bool IsCurrentStageCompleted() const;
    bool IsCurrentStageAllClaimed() const;
    bool CanEnterNextStage() const;
    void EnterNextStage();
    /// The live form's tasks, in the log.
    void Dump() const;
    /// The live form's tasks; null without its record.
    std::vector<WeeklyMissionTask>* LiveTasks();
    /// Keeps the running mission aside, as a new one is about to take its place. An aside mission whose window has not
    /// begun yet stays instead: it waits for its own window, while the running one has had its time.
    void SetAside();
    /// The aside mission runs again, and the running one goes aside in its place. The guide flags and the count of
    /// missions joined stay those of the player.
    void TakeAside();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// The live form's guide and popup flags; null for `None` or an absent record.
    struct Flags {
        bool* FinishGuide;
        bool* ShownPopup;
        bool* FinishPlayGuide;
    };
    std::optional<Flags> LiveFlags() const;
    void SeedLedger();
};

}  // namespace Game::WeeklyMission
