#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// A level's pause menu: the sound switches, and buttons to resume and to leave.
class PasueView final : public BaseView {
public:
    Event<> OnClickedQuit;

    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;
    /// The menu answers from its first frame, while it is still sliding in.
    bool IsButtonEnable() const override { return _isInited && !_isDismissing; }
    void OnCloseClicked() override { PlayDismissAnimaton(); }
    bool OnKeyBackClicked() override;

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }

private:
    void QuitAction();
};

}  // namespace Game
