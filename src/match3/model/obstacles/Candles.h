#pragma once

#include "match3/view/board/BoardFamily.h"
#include "match3/view/obstacles/ElementCandleNode.h"

namespace Game {

/// A hit lights a candle. The red ones, and the yellow ones, are collected together once all of them burn.
class Candles final : public BoardFamily {
public:
    void Init() override { Handle(ElementType::Candle, &Candles::ClearCandle); }
    bool OnElementAtRest(const Ref<ElementNode>& node) override;

private:
    void ClearCandle(const Ref<ElementCandleNode>& node);
    void EndHit(const Ref<ElementNode>& node);
    /// Answers whether the candles of the colour are being collected.
    bool CheckClearAllCandle(ElementColor color);
    void Collect(const Ref<ElementNode>& node);
};

}  // namespace Game
