#pragma once

#include "merge/orderbar/FingerHint.h"
#include "merge/view/FingerTip.h"

namespace Game {

/// The box on the order bar in which won items wait. Each tap puts the next one on the board.
class TopRewardItem final : public Component, public IFingerTip {
public:
    /// With the cell that is to take the item.
    Event<int> OnChessFlyToMap;

    void Init(int chessId);
    void UpdateRewardImg(int chessId);
    void GetReward();

    void ShowTip() override { _finger.Show(&Node()); }
    void HidenTip() override { _finger.Hide(); }

private:
    void OpenCardPacks();

    FingerHint _finger{"TopLayer"};
    /// A claim is under way, and taps are ignored until the box shows its next item.
    bool _isGetReward = false;
};

}  // namespace Game
