#pragma once

#include "app/views/BaseView.h"
#include "engine/animation/Animation.h"

namespace Game {

/// The gift of a new version: one tap takes it.
class VersionUpdateRewardView final : public BaseView {
public:
    /// Runs as the popup closes.
    Event<> OnClaimRewardsEvent;

    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;
    void OnCloseClicked() override;

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
    void OnRecycle() override { OnClaimRewardsEvent.Clear(); }
};

/// A newer version is out: its button leads to the store.
class VersionUpdateTipView final : public BaseView {
public:
    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return false; }

private:
    void InitUpdateText();
    void OnUpdateVersionClick();
};

/// The reminder's button: its red point comes back once a day until it is tapped.
class VersionUpdateButton final : public Component {
public:
    void JudgeShowAni();
    void StopAniPlay();
    void ShowIconAni();
    void StopIconAni() { _iconAniIE.Stop(); }
    void ShowRedPointAni();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { StopIconAni(); }

private:
    Routine DelayShowIconAni();

    Ref<GameObject> _redPoint;
    Ref<Animation> _iconAni;
    RoutineHandle _iconAniIE;
    bool _isStop = false;
    bool _isStarted = false;
};

}  // namespace Game
