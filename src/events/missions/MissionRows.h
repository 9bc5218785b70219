#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "events/missions/WeeklyMissionTask.h"

namespace Game::WeeklyMission {

/// One task row at one stage: icon, description with the stage's target, a bar while the target is not reached, the
/// stage's gem (gem form) or score (puzzle form) while its reward waits, and an OK mark once it is claimed. It only
/// reads its task.
class MissionTaskRow : public Component {
public:
    void RefreshUI();
    void UpdateTaskText();
    /// Fills the bar up to the target, then shows the row as claimed.
    void PlayCompleteEffect(Action<> onComplete = {});
    const WeeklyMissionTask* Task() const { return _task ? &*_task : nullptr; }

    static std::string GetBgSpriteName(bool completed);
    static std::string GetTaskBgSpriteName(bool completed);
    std::string GetTaskIconSpriteName() const;

protected:
    void Bind(const WeeklyMissionTask& task, int taskIndex, int stage, std::function<void(int)> onClicked);
    /// What the form shows while the stage's reward waits: the gem or the score badge.
    virtual std::string_view RewardPath() const = 0;
    virtual bool IsRewardShown(WeeklyMissionTaskStatus status) const;
    virtual void OnRefreshed(WeeklyMissionTaskStatus) {}
    virtual bool IsTapTaken() const { return true; }
    void ShowCompletedEnd();

    std::optional<WeeklyMissionTask> _task;
    int _taskIndex = 0;
    int _stage = 1;

private:
    void SetBar(float progress) const;
    void Paint(bool completed) const;

    std::function<void(int)> _onClicked;
    bool _isBound = false;
};

/// A row of the gem mission.
class WeeklyMissionTaskItem final : public MissionTaskRow {
public:
    static constexpr const char* kCompleteEffectId = "WeeklyMissionTaskItem_CompleteEffect";

    void Init(const WeeklyMissionTask& task, int taskIndex, int stage, std::function<void(int)> onClicked = {});
    /// Where the gem stands, for the flight into the cup.
    void OnShowCompleted();
    Ref<GameObject> GemObj() const;
    Vec3 GemStartPos;

protected:
    std::string_view RewardPath() const override { return "GemBg"; }
    void OnRefreshed(WeeklyMissionTaskStatus status) override;
};

/// A row of the puzzle mission, which may be locked.
class WeeklyMission2TaskItem final : public MissionTaskRow {
public:
    static constexpr const char* kCompleteEffectId = "WeeklyMission2TaskItem_CompleteEffect";

    void Init(const WeeklyMissionTask& task, int taskIndex, int stage, bool isLocked,
              std::function<void(int)> onClicked = {});
    int GetScore() const;
    void PlayOKEffect(const Action<>& onComplete);
    void PlayUnlockEffect();
    void ShakeLock();
    bool IsLocked() const { return _isLocked; }
    Ref<GameObject> ScoreObj() const { return Child("Score"); }

protected:
    std::string_view RewardPath() const override { return "Score"; }
    bool IsRewardShown(WeeklyMissionTaskStatus status) const override;
    void OnRefreshed(WeeklyMissionTaskStatus status) override;
    bool IsTapTaken() const override;

private:
    bool _isLocked = false;
};

/// The gem of a stage, 10 for the first down to 07 for the fourth.
std::string GemSpriteName(int stage);

}  // namespace Game::WeeklyMission
