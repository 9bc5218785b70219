#pragma once

#include "match3/view/machines/ElementWobblingNode.h"
#include "match3/view/producers/IElementBuilder.h"

namespace Game {

/// A packing of dog food, out of whose middle its contents grow as they jump.
class ElementDogFoodPackNode : public ElementWobblingNode, public IElementBuilder {
public:
    SoundEffect GetSoundEffect() const override { return SoundEffect::ElementDogFoodMatch; }
    Vec2 GetBornPosition(int) const override { return Container().Position(); }
    float GetBornScale(int) const override { return 0; }
};

/// A carton of two jars.
class ElementDogFoodBoxNode final : public ElementDogFoodPackNode {
public:
    ElementType GetBuildElementType() const override { return ElementType::DogFoodCol; }
    void UpdateElementSprite() override { ShowPicture(fmt::format("dog_food_box_{}", std::clamp(Data().Level, 1, 4))); }

    NodeType GetNodeType() const override {
        using enum NodeType;
        return ByLevel({ExplodeDogFoodBox_1, ExplodeDogFoodBox_2, None, ExplodeDogFoodBox_4}, None);
    }
};

/// A jar of two bones, lying or standing.
class ElementDogFoodNode final : public ElementDogFoodPackNode {
public:
    ElementType GetBuildElementType() const override { return ElementType::Bone; }
    void UpdateElementSprite() override {
        ShowPicture(fmt::format("dog_food_{}_{}", IsStanding() ? "col" : "row", IsOpen() ? 1 : 2));
    }
    void PlayLanding() override { PlayAnimation("Hit"); }

    NodeType GetNodeType() const override {
        using enum NodeType;
        return ByLevel({IsStanding() ? ExplodeDogFoodCaseCol : ExplodeDogFoodCaseRow, ExplodeDogFoodCase_2}, None);
    }

private:
    bool IsStanding() const { return Data().Type == ElementType::DogFoodCol; }
};

}  // namespace Game
