#pragma once

#include "merge/orderbar/FingerHint.h"
#include "merge/view/FingerTip.h"

namespace Game {

/// Where a required item is to be had: on the board, in the storehouse, with all the others, or in the shop.
enum class EOrderRequireStatus { None = 0, Get = 1, InStore = 2, AllGet = 3, ShopSell = 4 };

/// One of the items that an order's card asks for.
class OrderRequireItem final : public Component, public IFingerTip {
public:
    void Init(int chessId);

    EOrderRequireStatus Status() const { return _status; }
    void UpdateStatus(EOrderRequireStatus status);
    void UpdateStoreSell();

    void ShowTip() override { _finger.Show(&Node()); }
    void HidenTip() override { _finger.Hide(); }

    void ShowChessInfoView();
    /// Puts the stored item on the board.
    void GetChessFromStore();

private:
    int _chessId = -1;
    EOrderRequireStatus _status = EOrderRequireStatus::None;
    FingerHint _finger{"TopLayer"};
};

}  // namespace Game
