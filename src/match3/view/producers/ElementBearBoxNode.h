#pragma once

#include "match3/view/machines/ElementWobblingNode.h"
#include "match3/view/producers/IElementBuilder.h"

namespace Game {

/// A toy cupboard. With one level left its doors are off and its three bears in sight.
class ElementBearBoxNode final : public ElementWobblingNode, public IElementBuilder {
public:
    SoundEffect GetSoundEffect() const override;
    NodeType GetNodeType() const override;
    void UpdateElementSprite() override;

    /// Boxes further down the board are drawn over those above them.
    void ReOrderNormal() override { SetOrder(Cell().Col + Cell().Row * kOrderPerRow); }
    Vec2 GetBearPostion(int index) const;
    ElementType GetBuildElementType() const override { return ElementType::Bear; }
    Vec2 GetBornPosition(int index) const override { return GetBearPostion(index); }
    float GetBornScale(int) const override { return 0.8f; }

private:
    static constexpr int kOrderPerRow = 100;

    void ShowContain();
};

}  // namespace Game
