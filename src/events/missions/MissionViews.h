#pragma once

#include <any>
#include <vector>

#include "app/views/BaseView.h"
#include "economy/wallet/RewardResult.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "events/missions/WeeklyMissionData.h"
#include "framework/language/ZDLanguage.h"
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
    /// The removals of the sparks over a landed gem or magnifier: killing them takes the sparks away at once.
    static constexpr std::string_view _weeklyMissionDoTweenId = "WeeklyMissionDoTweenId";

    bool IsNeedRecycle() const override { return true; }
    /// A mission that is over is left through `Leave`, once its remaining-time warning allows. The back key comes
    /// here too: the view listens for it whenever it is up, and this refuses it, as it refuses the close button,
    /// while a guide runs or a stage ends. Asked only when the view comes up, a refusal there would keep the key away
    /// from the whole showing.
    void OnCloseClicked() override;
    /// Claims what a mission that is over still holds, and closes.
    virtual void Leave() = 0;
    /// Closes the view without the questions of `OnCloseClicked`.
    void Dismiss() { BaseView::OnCloseClicked(); }

    void BindStages(int count);
    /// Writes the stage texts and the rows' descriptions again when the game's language changed since the last time.
    void RefreshLanguage();
    void SetStageState(int stage, bool isOn) const;
    void BindClock(std::string_view path);
    void UpdataTimeTxt(int64_t remain) const;
    /// Whether the countdown says the mission has ended, `remain` seconds before its end.
    virtual bool IsTimeOver(int64_t remain) const { return remain <= 0; }
    /// The steps are asked for only when the guide plays: asking begins the guide.
    void StartGuide(const std::function<MergeGuideCfgPtr()>& steps);
    /// Leaves a mission that is over: true when the view may close now.
    bool CloseExpired(Action<> finish);
    /// Grants and shows rewards above the popups, then `done`.
    static void PresentRewards(const std::optional<RewardResult>& result, const char* title, Action<> done);
    static void ReportCoins(const std::optional<RewardResult>& result, bool gem);
    /// Every row whose reward waits at the displayed stage breathes, once the rows have shown.
    void PlayBreathingEffectForCompletedTasks(std::string_view id);
    void KillBreathingEffect(std::string_view id);
    /// Stops one row's breathing, as its reward is claimed.
    void UpdateSingleTaskBreathing(int taskIndex);
    /// Whether the row's reward waits at the displayed stage.
    virtual bool IsClaimable(int taskIndex) const = 0;

    virtual void OnStageToggleChanged(int stage) = 0;
    virtual void OnClickHelper() = 0;

    /// The mission's home button.
    virtual HomeButtonType ButtonType() const = 0;
    /// Tells the mission's home button to refresh, or to go once the mission is over.
    void DispatchUpdateHotButton() const;
    /// Rows fade and grow in one after another, then `shown` runs.
    static void ShowRows(Component& view, const std::vector<Ref<GameObject>>& rows, std::string_view id,
                         Action<> shown);
    /// A curved flight in the view's own space, eased as every flying node of the game is.
    static Tween Fly(const Ref<GameObject>& copy, Vec3 target, float seconds);
    /// Shows `at` with a burst of sparks that goes 0.4 s later, or when the view hides.
    static void Spark(const Ref<GameObject>& at);

    WeeklyMissionController* _controller = nullptr;
    Ref<GameObject> _stagesRoot;
    std::vector<Ref<GameObject>> _stagesOnList;
    std::vector<Ref<GameObject>> _stagesOffList;
    std::vector<Ref<GameObject>> _missionsNodes;
    int _currentDisplayStage = 1;
    bool _isPlayingAnimation = false;
    Ref<MergeGuideLayer> _mergeGuideLayer;
    std::vector<Tween> _breathingTweens;
    ZDLanguageType _currentLanguageType = ZDLanguageType::None;
    std::string _clockPath;

private:
    void WriteStageTexts() const;
    int _stageCount = 0;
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
    void OnDestroy() override;
    void Leave() override;
    HomeButtonType ButtonType() const override { return HomeButtonType::WeeklyMission1; }
    /// The gem mission's countdown still shows its last second, 0.
    bool IsTimeOver(int64_t remain) const override { return remain < 0; }

    void OnStageToggleChanged(int stage) override;
    void OnClickHelper() override;

private:
    static constexpr std::string_view _doTweenGemFlyId = "DoTweenGemFlyId";
    static constexpr std::string_view _taskShowEffectTweenId = "WeeklyMission1View_TaskShowEffect";
    static constexpr std::string_view _breathingEffectTweenId = "WeeklyMission1View_BreathingEffect";
    static constexpr std::string_view _pillarGemEffectTweenId = "WeeklyMission1View_PillarGemEffect";
    static constexpr std::string_view _mission1LightTweenId = "Mission1Light";

    /// Hiding or leaving stops every effect; a stopped flight keeps its claim.
    void StopEffects();
    void DoStageToggleChanged(int stage);
    void RefreshMissionsItems(int stage);
    void RefreshSingleTaskItem(int taskIndex);
    void UpdateCupGems() const;
    /// Shows the cup's slot of the stage's latest claim.
    void UpdateSingleCupGem(int stage) const;
    void UpdatePillarGems() const;
    void PlayTaskShowEffect();
    void KillTaskShowEffect() const;
    void OnTaskItemClicked(int taskIndex);
    void FlyGemToCup(int taskIndex, bool stageEnded, const std::optional<RewardResult>& result);
    void StageEnd(const std::optional<RewardResult>& result);
    void PlayPillarGemEffect(int stage, const Action<>& onComplete);
    void PlayGemSpark(const Ref<GameObject>& gem) const { Spark(gem); }
    void ClaimFinalReward();
    Ref<WeeklyMissionTaskItem> RowOf(int taskIndex) const;
    /// The gem of the stage on display, in the rows, in flight and in its cup.
    std::string GetGemIconSpriteName() const;
    static SpritePtr GetWeeklyMissionSprite(const std::string& name);

    /// Each cup and the box carry a light of their own, so that one sweep at a time crosses them.
    void InitLightMaterial();
    void PlayLightAnimation(const MaterialPtr& material);
    void StopPlayIdleAnimation();
    /// A light sweeps over the four cups and the final box, with a pause between rounds.
    Routine PlayIdleAnimation();

    WeeklyMissionGem* _weeklyMissionGem = nullptr;
    std::vector<Ref<GameObject>> _pillarGemList;
    std::vector<std::vector<Ref<GameObject>>> _cupGemsList;
    MaterialPtr _cup1Material;
    MaterialPtr _cup2Material;
    MaterialPtr _cup3Material;
    MaterialPtr _cup4Material;
    MaterialPtr _boxMaterial;
    RoutineHandle _idleAnimationCo;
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
    HomeButtonType ButtonType() const override { return HomeButtonType::WeeklyMission2; }

    void OnStageToggleChanged(int stage) override;
    void OnClickHelper() override;

private:
    static constexpr std::string_view _taskShowEffectTweenId = "WeeklyMission2View_TaskShowEffect";
    static constexpr std::string_view _breathingEffectTweenId = "WeeklyMission2View_BreathingEffect";
    static constexpr std::string_view _doTweenMagnifierFlyId = "WeeklyMission2View_MagnifierFly";
    static constexpr std::string_view _doTweenScoreProgressId = "WeeklyMission2View_ScoreProgress";

    void DoStageToggleChanged(int stage);
    void RefreshMissionsItems(int stage);
    void RefreshSingleTaskItem(int taskIndex);
    void RefreshScore() const;
    void RefreshRewardBox() const;
    void PlayTaskShowEffect();
    void KillTaskShowEffect() const;
    void OnTaskItemClicked(int taskIndex);
    void FlyMagnifierToScore(int taskIndex);
    /// Flight `index` of a claim's five, which leaves `delayTime` after the first.
    void CreateAndFlyMagnifier(int taskIndex, Vec3 startLocalPos, Vec3 targetLocalPos, float delayTime, int index);
    void PlayMagnifierSpark() const { Spark(_magnifierIconObj); }
    void PlayScoreProgressAnimation();
    void PlayOKEffect(int taskIndex);
    void CheckUpdateStage();
    /// The rows of a stage just reached lose their locks.
    void PlayUnlockStageEffect();
    void OnClaimdedBoxReward(const std::any& param);
    void ClaimAllBoxRewards();
    Ref<WeeklyMission2TaskItem> RowOf(int taskIndex) const;
    float ScoreWidth(int score) const;

    WeeklyMissionPuzzle* _weeklyMissionPuzzle = nullptr;
    Ref<RectTransform> _scoreProgressRect;
    Ref<Text> _scoreText;
    Ref<GameObject> _magnifierIconObj;
    std::vector<Ref<GameObject>> _rewardBoxClaimedList;
    std::vector<Ref<GameObject>> _rewardBoxScoreList;
    std::vector<Ref<GameObject>> _rewardBoxGlowList;
};

}  // namespace Game::WeeklyMission
