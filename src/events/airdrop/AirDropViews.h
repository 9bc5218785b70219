#pragma once

#include <any>
#include <array>

#include "app/views/BaseView.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Game {

class ClockController;
class MergeGuideLayer;

/// The run's countdown on an air drop view or item: "Text", and "FinishedTxt" once the six hours are over.
class AirDropClock {
public:
    void Bind(Component& owner, std::string_view path, Action<> tick);
    /// Answers whether the run's time is over.
    bool Update() const;

private:
    Ref<GameObject> _timeClockTF;
    Ref<GameObject> _timeTxtTF;
    Ref<GameObject> _finishedTF;
    Ref<Text> _timeText;
    Ref<ClockController> _clockController;
};

/// The three tier balloons over the gasoline gauge. Opened by a paid tier, it runs the gauge up, then presents the
/// tier and closes after it.
class AirDropMainView final : public BaseView {
public:
    void SetCurrentUnclaimedTierIndex(int index) { _currentUnclaimedTierIndex = index; }
    void ResetCurrentUnclaimedTierIndex() { _currentUnclaimedTierIndex = -1; }
    static float ProgressToCircleFillAmount(float progress);

protected:
    void StartInit() override;
    void OnShowCompleted() override;
    bool IsOutSideClose() const override { return true; }
    bool IsNeedRecycle() const override { return true; }
    void OnRecycle() override;

private:
    void InitAirDropMainView();
    void InitProgressLine2();
    void UpdataTimeTxt();
    void ShowFireIconTip();
    bool HideFireIconTip();
    void CheckGuide(int guideID);
    void UpdateProgress();
    void CheckUnclaimedTier();
    void PopRewardView(int tierIndex);
    void OnBalloonClicked(int index);
    bool OnBalloonTipClicked(int index);
    Ref<GameObject> GetBalloonTF(int tierIndex) const;
    Ref<GameObject> GetGetTF(int tierIndex) const;
    void HideBalloon(int index);
    void ShowGetTF(int index);
    void SetGauge(float fill) const;

    std::array<Ref<GameObject>, 3> _balloonTF;
    std::array<Ref<GameObject>, 3> _getTF;
    std::array<Ref<GameObject>, 3> _balloonTipTF;
    int _currentUnclaimedTierIndex = -1;
    Ref<GameObject> _fireIconTipTF;
    AirDropClock _clock;
    Ref<MergeGuideLayer> _mergeGuideLayer;
    Tween _gauge;
};

/// A paid tier's crate, presented over a dark mask; any tap closes it once it has landed.
class AirDropRewardView final : public BaseView {
public:
    static constexpr float RewardTweenDuration = 0.5f;

    void ShowReward(int tierIndex);

protected:
    bool IsOutSideClose() const override { return true; }
    bool IsAnyClick() const override { return true; }
    void OnShowCompleted() override {}

private:
    void ShowViewUIAni();
    void PlayScaleIn(float scale, const Ref<GameObject>& tf, Action<> onComplete);
    void PlayRewardScaleIn(float scale, const Ref<GameObject>& rewardTF);

    Ref<GameObject> _currentRewardTF;
};

/// The run is over: every tier paid, or time ran out first.
class AirDropEndView final : public BaseView {
protected:
    void StartInit() override;

private:
    void InitShowTxt();
};

/// The air drop's place on the order bar while a run is open: the next tier's balloon, the countdown and the bar of
/// the gasoline in the current tier.
class TopAirDropItem final : public Component {
public:
    static constexpr float ProgressBarWidth = 155;

    void Init();
    void UpdataTimeTxt();
    void InitTopAirDropItem();
    void SplashProgress();
    Ref<GameObject> GetAirDropIcon(int tierIndex) const;
    void ChanegToNextAirDropItem();
    void OnClickButton();
    void PlayProgressAnimation(float toFill);
    float GetProgressFromHandle() const;
    void SetProgressToHandle(float progress) const;
    void UpdateProgress(const std::any& obj);

protected:
    void OnDestroy() override;

private:
    void ShowProgressText(int inTier, int need) const;

    bool _isInit = false;
    std::array<Ref<GameObject>, 3> _balloonTF;
    AirDropClock _clock;
    int _currentTier = 0;
    bool _isPlayingExpAni = false;
    Ref<GameObject> _progressHandle;
    Ref<Text> _progressText;
    float _animatedGasoline = 0;
    int _maxProgressGasoline = 0;
    Tween _bar;
    Tween _count;
    Tween _swap;
};

/// Closes the run when it may be closed, and shows the end view; answers whether the view opened.
bool CloseAndShowEnd();

}  // namespace Game
