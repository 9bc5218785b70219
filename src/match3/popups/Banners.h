#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Cheers that the goals are met, and goes by itself.
class LevelCompleteView final : public BaseView {
public:
    void PlayPopupAnimation() override;
};

/// Drops in to say that the moves are used up, and drops out again.
class OutMoveView final : public BaseView {
public:
    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;
    bool OnKeyBackClicked() override { return true; }

protected:
    void OnShowCompleted() override;
};

}  // namespace Game
