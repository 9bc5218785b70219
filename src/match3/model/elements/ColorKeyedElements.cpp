/*
 * Decides which cleared colours count as hits on obstacles that care about colour. The near-clear
 * checks compare the neighbour's cleared colour with what the obstacle takes, then leave covers
 * and match type to the base class. They record nothing: the bottle and the dynamite box change
 * only through `SubExplodeColor`.
 */
#include "match3/model/elements/ColorKeyedElements.h"

#include "engine/core/Random.h"

namespace Game {
namespace {

constexpr ElementColor kFourColors[] = {ElementColor::Red, ElementColor::Green, ElementColor::Yellow,
                                        ElementColor::Blue};

template <class Obstacle>
ElementColor PickMatchableColor(const Obstacle& obstacle) {
    std::vector<ElementColor> colors;
    for (const ElementColor color : kFourColors) {
        if (obstacle.IsColorMatchable(color)) {
            colors.push_back(color);
        }
    }
    // `None` tells the caller that none of the four colours fits any more.
    return colors.empty() ? ElementColor::None : Random::Rules().Pick(colors);
}

}  // namespace

bool ElementPotionBottle::IsNearByClearable(const ElementData& neighbour) const {
    const ElementColor color = neighbour.ClearedColor();
    // Only a `Random` bottle consults the drained set; one of a fixed colour keeps taking that
    // colour.
    const bool fits = IsRandomColor() ? color != ElementColor::Purple && !_drained.contains(color) : color == Color;
    return fits && ElementData::IsNearByClearable(neighbour);
}

bool ElementPotionBottle::IsColorMatchable(ElementColor color) const {
    return color >= ElementColor::Red && color <= ElementColor::Purple && !_drained.contains(color);
}

void ElementPotionBottle::SubExplodeColor(ElementColor color) {
    Log::Info("SubExplodeColor: {0} {1} | {2}", Pos.Row, Pos.Col, EnumName(color));
    if (color >= ElementColor::Red && color <= ElementColor::Purple) {
        _drained.insert(color);
    }
}

ElementColor ElementPotionBottle::RandExplodeColor() const {
    return IsRandomColor() ? PickMatchableColor(*this) : Color;
}

bool ElementDynamiteBox::IsNearByClearable(const ElementData& neighbour) const {
    return IsColorMatchable(neighbour.ClearedColor()) && ElementData::IsNearByClearable(neighbour);
}

int ElementDynamiteBox::GetColorCount(ElementColor color) const {
    constexpr int kHitsPerColor = LevelConstant::DynamiteCount / std::size(kFourColors);
    if (color < ElementColor::Red || color > ElementColor::Blue) {
        return 0;
    }
    // With a quota of two, one hit leaves 1, and a third gives max(0, 2 - 3) = 0, as
    // `SubExplodeColor` counts on without a limit.
    return _hits.contains(color) ? std::max(0, kHitsPerColor - _hits.at(color)) : kHitsPerColor;
}

bool ElementDynamiteBox::IsClearAll() const {
    return std::ranges::none_of(kFourColors, [this](ElementColor color) { return IsColorMatchable(color); });
}

ElementColor ElementDynamiteBox::RandExplodeColor() const {
    return PickMatchableColor(*this);
}

ElementColor ElementLightBulb::GetNextColor() const {
    constexpr int kCycleLength = 5;
    ElementColor color = Color;
    // One round of the colours at most, so the loop ends even if no listed colour turns up. With
    // Red and Blue listed, Blue steps to Purple, which is not listed, then wraps to Red and stops.
    for (int step = 0; _colorCfg.size() > 1 && step < kCycleLength; ++step) {
        color = color >= ElementColor::Purple ? ElementColor::Red : ElementColor(static_cast<int>(color) + 1);
        if (std::ranges::find(_colorCfg, color) != _colorCfg.end()) {
            break;
        }
    }
    return color;
}

ElementFlower::ElementFlower(const ElementCfg& cfg) : ElementData(cfg) {
    // Overrides the level and hits that the base constructor has just set.
    Level = MaxExplodeNum = IsRealColor(Color) ? ElementLevel::Lv1 : ElementLevel::Lv2;
}

bool ElementFlower::IsNearByClearable(const ElementData& neighbour) const {
    const bool fits = !IsRealColor(Color) || neighbour.ClearedColor() == Color;
    // The base check looks at covers but not at locks, so the lock is tested here.
    return fits && !IsLocked() && ElementData::IsNearByClearable(neighbour);
}

}  // namespace Game
