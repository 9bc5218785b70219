#pragma once

#include <any>
#include <vector>

#include "app/views/BaseView.h"
#include "economy/wallet/RewardResult.h"
#include "events/missions/WeeklyMissionData.h"
#include "home/guides/MergeGuideCfg.h"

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
    bool IsNeedRecycle() const override { return true; }
    bool IsNeedEscClick() const override;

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
    void OnCloseClicked() override;
    void OnDisable() override;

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
    void Leave();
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
    void OnCloseClicked() override;
    void OnDisable() override;
    void OnDestroy() override;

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
    void Leave();
    Ref<WeeklyMission2TaskItem> RowOf(int taskIndex) const;
    float ScoreWidth(int score) const;

    WeeklyMissionPuzzle* _weeklyMissionPuzzle = nullptr;
};

}  // namespace Game::WeeklyMission
