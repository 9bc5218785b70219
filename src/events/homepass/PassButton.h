#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// The pass's button on the home screen: a bar toward the next level, the season's countdown, the "open" state with
/// sparks and a shake once a level is gained, the count of rewards to claim, and a light across the icon now and then.
/// It shows the round's button values and plays them up to the real ones when the home view says so.
class PassButton final : public Component {
public:
    /// 0.14 + 0.72 × p: the ends of the bar lie under the icon's frame.
    static float GetButtonDisplayPassProgress(float progress) { return 0.14f + 0.72f * progress; }

    void ShowDisplayProgress();
    void ShowDisplayRewardTip();
    void ShowRealRewardTip();
    void SetTipNum(int num);
    void UpdataTimeTxt();
    void UpdateProgress();
    float GetButtonRealProgress() const;
    void SplashButtonView();
    void SplashButtonType();
    void PlayButtonShake();
    void ShowLight();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetFill(float fill);
    void TimeClick() { UpdataTimeTxt(); }
    Routine LightLoop();

    bool _isAddListener = false;
};

}  // namespace Game
