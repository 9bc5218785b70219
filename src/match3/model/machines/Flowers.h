#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElementFlowerNode;

/// Tells a bud which colour has reached it. Its hits are those of any ordinary obstacle.
class Flowers final : public BoardFamily {
public:
    void OnElementHit(const Ref<ElementNode>& node, ElementColor color, float delay) override;

private:
    /// An explosion has the colour `Random`, which stands for any colour of the page.
    void CheckColoringFlower(ElementFlowerNode& flower, ElementColor matchingColor, float delay) const;
};

}  // namespace Game
