#pragma once

#include "app/views/BaseView.h"
#include "economy/wallet/PropID.h"

namespace Game {

/// Presents a booster that has just been unlocked, with the free ones that come with it.
class UnlockPropView final : public BaseView {
public:
    void Init(PropID propId, int num);
    void PlayDismissAnimaton() override;

protected:
    void StartInit() override;
    void OnShowCompleted() override;
    bool IsOutSideClose() const override { return true; }
    float GetPlayPopupTime() const override { return 55 / 60.f; }
    float GetDismissTime() const override { return 35 / 60.f; }
};

}  // namespace Game
