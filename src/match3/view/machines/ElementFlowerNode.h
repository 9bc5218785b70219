#pragma once

#include "match3/view/machines/ElementWobblingNode.h"

namespace Game {

/// A potted bud, which blooms in the colour of its first hit.
class ElementFlowerNode final : public ElementWobblingNode {
public:
    static constexpr const char* Defalut_ClipName = "Ani_Flower_Defualt";
    static constexpr const char* Defalut_Open_ClipName = "Ani_Flower_Open";
    static constexpr const char* Open_ClipName = "Ani_Flowerpot";

    /// The colour that the hit on its way will give it.
    ElementColor MatchingColor = ElementColor::None;

    GoalType GetGoalType() const override { return GoalType::Flower; }
    NodeType GetNodeType() const override;
    SoundEffect GetSoundEffect() const override {
        return IsOpen() ? SoundEffect::ElementFlowerMatch : SoundEffect::ElementFlowerBreak;
    }
    void DoExplode(float delayTime) override;
    void Coloring();

protected:
    /// A bud nods in the wind; a flower that a level file gives a colour opens as the level starts.
    void InitElementNode() override;
};

}  // namespace Game
