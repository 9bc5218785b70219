#pragma once

#include "framework/Prelude.h"

namespace Game {

/// One slot of the storehouse: open, next to be bought, or locked.
class StoreItem final : public Component {
public:
    /// The slot has been bought, so the next one is for sale.
    Event<> OnSplashNextItem;
    /// With the slot's number.
    Event<int> OnTakOutChess;
    Event<> OnOpenCoinShop;

    /// Slots are counted from 1.
    void Init(int itemId);
    void UpdateItem();

private:
    void ShowStored();
    void Buy();
    void TakeOut();
    void ShowChessInfoView() const;

    int _itemId = 0;
    Ref<GameObject> _stored;
};

}  // namespace Game
