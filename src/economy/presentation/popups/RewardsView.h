#pragma once

#include "app/views/BaseView.h"
#include "economy/wallet/PropID.h"

namespace Game {

/// One big reward that jumps in, perhaps out of a gift box, and flies to its counter when the popup is tapped away.
class RewardsView final : public BaseView {
public:
    /// `callBack` runs when the popup closes.
    void UpdateRewards(PropID propId, int num, Action<> callBack);
    /// A gift box bounces and bursts first.
    void UpdateSuperGift(PropID propId, int num, Action<> callBack);
    void SetPropImg(PropID propId, int num, Action<> callBack);
    void ShowReward(Vec3 position);

    bool OnKeyBackClicked() override { return true; }
    void OnCloseClicked() override;

protected:
    bool IsOutSideClose() const override { return true; }

private:
    PropID _propId = PropID::None;
    int _propNum = 0;
    Action<> _callBack;
    Ref<GameObject> _propShow;
    bool _allowClick = false;
};

}  // namespace Game
