#pragma once

#include <any>
#include <vector>

#include "app/views/BaseView.h"
#include "economy/wallet/RewardResult.h"
#include "engine/tween/Tween.h"
#include "events/missions/WeeklyMissionData.h"
#include "home/guides/MergeGuideCfg.h"
#include "home/screen/HomeButtonType.h"

namespace Game {
class MergeGuideLayer;
}

namespace Game::WeeklyMission {

class WeeklyMissionController;
class WeeklyMissionTaskItem;
class WeeklyMission2TaskItem;

/// What both mission views share: the stage tabs, the countdown, the guide, the help button and closing an expired
/// mission. Each keeps one instance and rebuilds its content at every showing.
class MissionViewBase : public BaseView {
protected:
    /// The sparks over a claimed row or gem, which a view kills as it goes.
    static constexpr const char* SparkId = "WeeklyMissionDoTweenId";

    bool IsNeedRecycle() const override { return true; }
    bool IsNeedEscClick() const override;
    /// A mission that is over is left through `Leave`, once its remaining-time warning allows.
    void OnCloseClicked() override;
    /// Claims what a mission that is over still holds, and closes.
    virtual void Leave() = 0;

    void BindStages(int count);
    void SetStageState(int stage, bool isOn) const;
    void BindClock(std::string_view path);
    void UpdataTimeTxt(int64_t remain) const;
    /// The steps are asked for only when the guide plays: asking begins the guide.
    void StartGuide(const std::function<MergeGuideCfgPtr()>& steps);
    /// Leaves a mission that is over: true when the view may close now.
    bool CloseExpired(Action<> finish);
    /// Grants and shows rewards above the popups, then `done`.
    static void PresentRewards(const std::optional<RewardResult>& result, const char* title, Action<> done);
    static void ReportCoins(const std::optional<RewardResult>& result, bool gem);
    /// Every row whose reward waits at the displayed stage breathes, once the rows have shown.
    void PlayBreathingEffectForCompletedTasks(const char* id);
    void KillBreathingEffect(const char* id);
    /// Stops one row's breathing, as its reward is claimed.
    void UpdateSingleTaskBreathing(int taskIndex);
    /// Whether the row's reward waits at the displayed stage.
    virtual bool IsClaimable(int taskIndex) const = 0;

    virtual void OnStageToggleChanged(int stage) = 0;
    virtual void OnClickHelper() = 0;

    /// Tells the mission's home button to refresh.
    static void PostButton(HomeButtonType type);
    /// Rows fade and grow in one after another, then `shown` runs.
    static void ShowRows(Component& view, const std::vector<Ref<GameObject>>& rows, const char* id, Action<> shown);
    /// A curved flight in the view's own space.
    static Tween Fly(const Ref<GameObject>& copy, Vec3 target, float seconds);
    static void Spark(const Ref<GameObject>& at);

    WeeklyMissionController* _controller = nullptr;
    std::vector<Ref<GameObject>> _stagesOnList;
    std::vector<Ref<GameObject>> _stagesOffList;
    std::vector<Ref<GameObject>> _missionsNodes;
    int _currentDisplayStage = 1;
    bool _isPlayingAnimation = false;
    Ref<MergeGuideLayer> _mergeGuideLayer;
    std::string _clockPath;
};

/// The gem mission: four stage tabs, four task rows, four cups of four gems, a pillar with a gem per stage and the
/// final box.
class WeeklyMission1View final : public MissionViewBase {
protected:
    void OnEnable() override;
    bool IsClaimable(int taskIndex) const override;
    void StartInit() override;
    void ReinvokeInOnEnable() override;
    void OnShowCompleted() override;
    void OnDisable() override;
    void Leave() override;

    void OnStageToggleChanged(int stage) override;
    void OnClickHelper() override;

private:
    void DoStageToggleChanged(int stage);
    void RefreshMissionsItems(int stage);
    void UpdateCupGems() const;
    void UpdatePillarGems() const;
    void PlayTaskShowEffect();
    void OnTaskItemClicked(int taskIndex);
    void FlyGemToCup(int taskIndex, bool stageEnded, const std::optional<RewardResult>& result);
    void StageEnd(const std::optional<RewardResult>& result);
    void PlayPillarGemEffect(int stage, const Action<>& onComplete);
    void ClaimFinalReward();
    Ref<WeeklyMissionTaskItem> RowOf(int taskIndex) const;
    /// A light sweeps over the four cups and the final box, with a pause between rounds.
    Routine PlayIdleAnimation();

    WeeklyMissionGem* _weeklyMissionGem = nullptr;
    std::vector<Ref<GameObject>> _pillarGemList;
    std::vector<std::vector<Ref<GameObject>>> _cupGemsList;
};

/// The puzzle mission: five stages, five rows, a score bar to 3000 and three boxes.
class WeeklyMission2View final : public MissionViewBase {
protected:
    bool IsClaimable(int taskIndex) const override;
    void StartInit() override;
    void ReinvokeInOnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Leave() override;

    void OnStageToggleChanged(int stage) override;
    void OnClickHelper() override;

private:
    void DoStageToggleChanged(int stage);
    void RefreshMissionsItems(int stage);
    void RefreshSingleTaskItem(int taskIndex);
    void RefreshScore() const;
    void RefreshRewardBox() const;
    void PlayTaskShowEffect();
    void OnTaskItemClicked(int taskIndex);
    void FlyMagnifierToScore(int taskIndex);
    void PlayScoreProgressAnimation();
    void AfterClaim(int taskIndex);
    void CheckUpdateStage();
    void OnClaimdedBoxReward(const std::any& param);
    void ClaimAllBoxRewards();
    Ref<WeeklyMission2TaskItem> RowOf(int taskIndex) const;
    float ScoreWidth(int score) const;

    WeeklyMissionPuzzle* _weeklyMissionPuzzle = nullptr;
};

}  // namespace Game::WeeklyMission
