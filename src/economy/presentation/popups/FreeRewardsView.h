#pragma once

#include "app/views/BaseView.h"
#include "economy/wallet/PropID.h"

namespace Game {

/// A roulette that lands on the booster won by watching a video, and then lets the level start. It cannot be closed.
class FreeRewardsView final : public BaseView {
public:
    void SetFreePropID(PropID propId) { _freeRewardPropID = propId; }
    void SetCallBack(Action<> callBack) { _callBack = std::move(callBack); }
    /// Which of the four pictures shows the prop, from 1; 0 for any other prop.
    static int GetItemIndex(PropID propId);

    // The roulette's clip raises these.
    void FreeRewardsShowAniEvent();
    void EnterGameAniEvent();

    bool OnKeyBackClicked() override { return true; }

protected:
    void OnShowCompleted() override;

private:
    PropID _freeRewardPropID = PropID::RowCol;
    Action<> _callBack;
};

/// Hands the events of the roulette's clip to its view.
class FreeReward final : public Component {
public:
    void Expose(Fields& fields) override;
};

}  // namespace Game
