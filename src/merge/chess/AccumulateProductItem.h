#pragma once

#include "merge/chess/ProduceItem.h"

namespace Game {

/// A producer that takes several taps for each product, and rests a second after it.
class AccumulateProductItem final : public ProduceItem {
public:
    void ClickEvent() override;

private:
    void InitChessSprite() override;
    void OnClolckUpdate() override;
    void CountTap(int slotId);

    Tween _rest;
};

}  // namespace Game
