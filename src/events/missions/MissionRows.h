#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/missions/WeeklyMissionTask.h"

namespace Game::WeeklyMission {

/// One task row at one stage: icon, description with the stage's target, a bar while the target is not reached, the
/// stage's gem (gem form) or score (puzzle form) while its reward waits, and an OK mark once it is claimed. It only
/// reads its task. Every part is optional: a template without one simply does not show it.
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
    /// Binds the row to a task at a stage: finds its parts again, takes the tap and shows the task.
    void Bind(const WeeklyMissionTask& task, int taskIndex, int stage, std::function<void(int)> onClicked);
    virtual void BindUIComponents();
    /// What the form shows while the stage's reward waits: the gem's panel or the score badge.
    virtual Ref<GameObject> RewardObj() const = 0;
    virtual bool IsRewardShown(WeeklyMissionTaskStatus status) const;
    virtual void OnRefreshed(WeeklyMissionTaskStatus) {}
    virtual void OnTapped();
    virtual std::string_view CompleteEffectId() const = 0;
    void ShowCompletedEnd() const;

    std::optional<WeeklyMissionTask> _task;
    int _taskIndex = 0;
    int _stage = 1;
    std::function<void(int)> _onClicked;

    Ref<Image> _bgImage;
    Ref<GameObject> _completeTextObj;
    Ref<Text> _completeText;
    Ref<Image> _taskBgImage;
    Ref<Image> _taskIconImage;
    Ref<GameObject> _taskObj;
    Ref<RectTransform> _taskProgressRect;
    Ref<Text> _progressText;
    Ref<Text> _taskText;
    Ref<GameObject> _okObj;
    Ref<GameObject> _shaderObj;

private:
    void BindButtonEvents();
    void SetBar(float progress) const;
    void Paint(bool completed) const;
    /// The length of the full bar, from the fill's track; none when the fill has no track.
    std::optional<float> BarLength() const;
};

/// A row of the gem mission.
class WeeklyMissionTaskItem final : public MissionTaskRow {
public:
    void Init(const WeeklyMissionTask& task, int taskIndex, int stage, std::function<void(int)> onClicked = {});
    /// Where the gem stands, for the flight into the cup.
    void OnShowCompleted();
    Ref<GameObject> GemObj() const { return _gemImage ? Ref<GameObject>(_gemImage->Node()) : nullptr; }
    Vec3 GemStartPos;

protected:
    void BindUIComponents() override;
    Ref<GameObject> RewardObj() const override { return _gemBgObj; }
    void OnRefreshed(WeeklyMissionTaskStatus status) override;
    std::string_view CompleteEffectId() const override { return _doTweenCompleteEffectId; }

private:
    static constexpr std::string_view _doTweenCompleteEffectId = "WeeklyMissionTaskItem_CompleteEffect";

    Ref<GameObject> _gemBgObj;
    Ref<Image> _gemImage;
};

/// A row of the puzzle mission, which may be locked.
class WeeklyMission2TaskItem final : public MissionTaskRow {
public:
    void Init(const WeeklyMissionTask& task, int taskIndex, int stage, bool isLocked,
              std::function<void(int)> onClicked = {});
    int GetScore() const;
    void PlayOKEffect(const Action<>& onComplete);
    void PlayUnlockEffect();
    void ShakeLock();
    bool IsLocked() const { return _isLocked; }
    Ref<GameObject> ScoreObj() const { return _scoreObj; }

protected:
    void BindUIComponents() override;
    Ref<GameObject> RewardObj() const override { return _scoreObj; }
    bool IsRewardShown(WeeklyMissionTaskStatus status) const override;
    void OnRefreshed(WeeklyMissionTaskStatus status) override;
    /// A locked row shakes its lock and says why instead.
    void OnTapped() override;
    std::string_view CompleteEffectId() const override { return _doTweenCompleteEffectId; }

private:
    static constexpr std::string_view _doTweenCompleteEffectId = "WeeklyMission2TaskItem_CompleteEffect";

    bool _isLocked = false;
    Ref<GameObject> _scoreObj;
    Ref<Text> _scoreText;
    Ref<GameObject> _lockedObj;
};

/// The gem of a stage, 10 for the first down to 07 for the fourth.
std::string GemSpriteName(int stage);

}  // namespace Game::WeeklyMission
