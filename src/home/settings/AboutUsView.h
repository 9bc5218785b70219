#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Links to the terms of use and the privacy policy.
class AboutUsView final : public BaseView {
protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
};

}  // namespace Game
