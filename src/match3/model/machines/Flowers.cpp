/*
 * Gives a flower without a colour the first colour that reaches it, together with the delay of
 * that hit; other kinds of element are ignored.
 */
#include "match3/model/machines/Flowers.h"

#include "match3/model/board/TilePage.h"
#include "match3/view/machines/ElementFlowerNode.h"

namespace Game {

void Flowers::OnElementHit(const Ref<ElementNode>& node, ElementColor color, float delay) {
    if (node->Data().Type == ElementType::Flower) {
        CheckColoringFlower(*node.As<ElementFlowerNode>(), color, delay);
    }
}

void Flowers::CheckColoringFlower(ElementFlowerNode& flower, ElementColor matchingColor, float delay) const {
    // Once MatchingColor is set the flower no longer counts as a bud, so later hits change neither
    // its colour nor its delay.
    const bool isBud = !IsRealColor(flower.Data().Color) && flower.MatchingColor == ElementColor::None;
    if (isBud && flower.Data().IsFree() && matchingColor != ElementColor::None) {
        flower.MatchingColor = matchingColor == ElementColor::Random ? Page().RandomColor() : matchingColor;
        flower.Match().MatchDelayTime = delay;
    }
}

}  // namespace Game
