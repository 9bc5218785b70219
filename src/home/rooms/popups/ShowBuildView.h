#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Shows a finished room, with nothing over it but a close button.
class ShowBuildView final : public BaseView {
public:
    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;

protected:
    void StartInit() override;
};

}  // namespace Game
