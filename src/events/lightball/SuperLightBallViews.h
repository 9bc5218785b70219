#pragma once

#include "app/views/BaseView.h"
#include "app/views/HelpView.h"

namespace Game {

/// Tells the player that ten wins in a row have made the rainbow piece super; the ball flies off as it closes.
class UnlockSuperLightBallView final : public BaseView {
public:
    /// Called with the ball's picture as the view closes.
    Action<const Ref<GameObject>&> OnStartFly;

    void PlayDismissAnimaton() override;

protected:
    void StartInit() override;
    void OnShowCompleted() override;
    bool IsOutSideClose() const override { return true; }
    float GetPlayPopupTime() const override { return 0.9166667f; }
    float GetDismissTime() const override { return 0.5833334f; }
};

/// How the super light ball is earned and lost.
class HelpSuperLightBallView final : public HelpView {
protected:
    std::string HelpAniName() const override { return "Ani_HelpSuperLightBall"; }
};

}  // namespace Game
