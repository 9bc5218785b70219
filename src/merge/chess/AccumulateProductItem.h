#pragma once

#include "merge/chess/ProduceItem.h"

namespace Game {

/// A producer that takes several taps for each product, and rests a second after it.
class AccumulateProductItem final : public ProduceItem {
public:
    void ClickEvent() override;

private:
    /// Only the bubble's events: its looks change with its own taps, so it needs no clock.
    void OnEnable() override;
    void InitChessSprite() override;
    void OnClolckUpdate() override;
    void CountTap(int slotId);

    Tween _rest;
};

}  // namespace Game
