#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// The film that comes before the first plot of the main house.
class PlotOpenView final : public BaseView {
public:
    /// Plays the film to its end. `wasSkipped` hears of the skip button.
    static Routine Play(bool* wasSkipped = nullptr);

    void PlayPopupAnimation() override;
    bool OnKeyBackClicked() override { return true; }

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    void OnRecycle() override { _timer.Kill(); }

private:
    Tween _timer;
    bool _wasSkipped = false;
};

}  // namespace Game
