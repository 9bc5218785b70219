#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Links to the terms of use, the privacy policy and, where consent was asked for, the advertising choices.
class AboutUsView final : public BaseView {
protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }

private:
    void OnPersonalizedClicked();
};

}  // namespace Game
