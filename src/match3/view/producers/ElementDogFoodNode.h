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

protected:
    /// A part of the picture, which the template may leave out.
    void ShowPart(std::string_view path, bool isShown) const;
};

/// A carton of two jars. Its hits take, in turn, the label, the lid's hold and the lid.
class ElementDogFoodBoxNode final : public ElementDogFoodPackNode {
public:
    static constexpr const char* DogFoodBoxOpenClip = "Ani_DogFoodBox_Hit_Open";

    ElementType GetBuildElementType() const override { return ElementType::DogFoodCol; }
    void UpdateElementSprite() override;
    void ClearLabel() const { ShowPart("Label", false); }
    void ClearCap() const { ShowPart("Caproot", false); }
    void PlayOpenAnimation() const { PlayAnimation(DogFoodBoxOpenClip); }

    NodeType GetNodeType() const override {
        using enum NodeType;
        return ByLevel({ExplodeDogFoodBox_1, ExplodeDogFoodBox_2, None, ExplodeDogFoodBox_4}, None);
    }

protected:
    void InitElementNode() override;
    std::string_view GetHitClipName() const override {
        return Data().Level == ElementLevel::Lv2 ? DogFoodBoxOpenClip : ElementWobblingNode::GetHitClipName();
    }
};

/// A case of two bones, lying in a row or standing in a column. The first hit breaks the case open.
class ElementDogFoodNode : public ElementDogFoodPackNode {
public:
    static constexpr const char* Ani_DogFoodCaseHorizonHit = "Ani_DogFoodCaseHorizonHit";

    ElementType GetBuildElementType() const override { return ElementType::Bone; }
    void UpdateElementSprite() override { SetLevel(Data().Level); }
    /// Shows the case of a level; both must be there.
    void SetLevel(int level) const;
    void PlayLanding() override {
        StopTrail();
        PlayAnimation("Hit");
    }
    /// The case leaves a trail as it jumps out of its box.
    void PlayTrail() const { ShowPart("Trail", true); }
    void StopTrail() const { ShowPart("Trail", false); }

    NodeType GetNodeType() const override {
        using enum NodeType;
        return ByLevel({IsStanding() ? ExplodeDogFoodCaseCol : ExplodeDogFoodCaseRow, ExplodeDogFoodCase_2}, None);
    }

protected:
    void InitElementNode() override {
        ElementDogFoodPackNode::InitElementNode();
        PlayTrail();
    }
    std::string_view GetHitClipName() const override { return GetHitAnimationName(); }
    virtual std::string_view GetHitAnimationName() const { return Ani_DogFoodCaseHorizonHit; }

private:
    bool IsStanding() const { return Data().Type == ElementType::DogFoodCol; }
};

class ElementDogFoodRowNode final : public ElementDogFoodNode {};

class ElementDogFoodColNode final : public ElementDogFoodNode {
public:
    static constexpr const char* Ani_DogFoodCaseVerticalHit = "Ani_DogFoodCaseVerticalHit";

protected:
    std::string_view GetHitAnimationName() const override { return Ani_DogFoodCaseVerticalHit; }
};

}  // namespace Game
