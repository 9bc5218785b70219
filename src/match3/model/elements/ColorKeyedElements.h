#pragma once

// Obstacles that only pieces of certain colours can hit.

#include "match3/model/elements/ElementData.h"

namespace Game {

/// Takes hits of its own colour, or one each of red, green, yellow and blue when its colour is `Random`.
class ElementPotionBottle final : public ElementData {
public:
    using ElementData::ElementData;

    bool IsNearByClearable(const ElementData& neighbour) const override;
    bool IsColorMatchable(ElementColor color) const;
    /// Drains one of red, green, yellow, blue and purple; any other colour drains nothing.
    void SubExplodeColor(ElementColor color);
    /// A colour that the bottle still takes, or `None`.
    ElementColor RandExplodeColor() const;

private:
    std::set<ElementColor> _drained;
};

/// Takes two hits each of red, green, yellow and blue.
class ElementDynamiteBox final : public ElementData {
public:
    using ElementData::ElementData;

    bool IsNearByClearable(const ElementData& neighbour) const override;
    int GetColorCount(ElementColor color) const;
    bool IsColorMatchable(ElementColor color) const { return GetColorCount(color) > 0; }
    void SubExplodeColor(ElementColor color) { ++_hits[color]; }
    bool IsClearAll() const;
    ElementColor RandExplodeColor() const;

private:
    std::map<ElementColor, int> _hits;
};

class ElementColoredBox : public ElementData {
public:
    using ElementData::ElementData;

    bool IsNearByClearable(const ElementData& neighbour) const override {
        return neighbour.ClearedColor() == Color && ElementData::IsNearByClearable(neighbour);
    }
};

/// A coloured box whose colour moves on with every round.
class ElementLightBulb final : public ElementColoredBox {
public:
    using ElementColoredBox::ElementColoredBox;

    void SetColorCfg(std::vector<ElementColor> colors) { _colorCfg = std::move(colors); }
    ElementColor GetNextColor() const;

private:
    std::vector<ElementColor> _colorCfg;
};

/// A bud takes the colour of its first hit; a flower in bloom is only hit by its own colour.
class ElementFlower final : public ElementData {
public:
    explicit ElementFlower(const ElementCfg& cfg);

    bool IsNearByClearable(const ElementData& neighbour) const override;
};

}  // namespace Game
