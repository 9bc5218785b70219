#pragma once

// The machines and boxes of one cell that fall like pieces.

#include "match3/view/machines/ElementWobblingNode.h"

namespace Game {

/// A firework, which loses its cap and then launches three bullets.
class ElementFireworksNode final : public ElementWobblingNode {
public:
    NodeType GetNodeType() const override {
        return IsOpen() ? NodeType::ExplodeFireworks_1 : NodeType::ExplodeFireworks_2;
    }
    SoundEffect GetSoundEffect() const override {
        return IsOpen() ? SoundEffect::ElementFireworksOpen : SoundEffect::ElementFireworksLaunch;
    }
    AnimationOrder GetAnimationOrder() const override { return AnimationOrder::Top; }

private:
    std::string_view GetHitClipName() const override { return "Ani_Rocket_1st"; }
};

/// A hat out of which a special piece comes.
class ElementMagicHatNode final : public ElementWobblingNode {
public:
    NodeType GetNodeType() const override {
        return IsExplodeFinish() ? NodeType::ExplodeMagicHatBreak : NodeType::ExplodeMagicHatHit;
    }
    SoundEffect GetSoundEffect() const override {
        return IsExplodeFinish() ? SoundEffect::MagicHatExplode : SoundEffect::MagicHatMatch;
    }
    EffectType GetCreateEffectType() const;
    /// The last hit ends at once, so that the special piece appears in the hat's burst.
    void DoExplode(float delayTime) override {
        ElementNode::DoExplode(Data().Level == ElementLevel::Lv1 ? 0 : delayTime);
    }
    void UpdateElementSprite() override;

private:
    std::string_view GetHitClipName() const override { return IsOpen() ? "Ani_MagicHat_hit_2nd" : "Ani_MagicHat_hit"; }
};

/// A box of sweets that only an explosion can unwrap. The sweets fly to the goal panel.
class ElementCandyBoxNode final : public ElementWobblingNode {
public:
    NodeType GetNodeType() const override {
        return IsOpen() ? NodeType::ExplodeCandyBox_2 : NodeType::ExplodeCandyBox_1;
    }
    SoundEffect GetSoundEffect() const override {
        return IsOpen() ? SoundEffect::ElementCandyBoxMatch : SoundEffect::ElementCandyBoxExplode;
    }
    GoalType GetGoalType() const override { return GoalType::CandyBox; }
    bool IsPlayCollectFly() const override { return true; }
    /// The hit that opens the box bursts as its lid comes off, a little after the blow.
    void DoExplode(float delayTime) override;

private:
    std::string_view GetHitClipName() const override { return "Ani_CandyBox"; }

    Tween _playHitSQ;
};

/// A ball that charges a tesla machine when it breaks.
class ElementTeslaBallNode final : public ElementWobblingNode {
public:
    NodeType GetNodeType() const override { return NodeType::TeslaBallBreak; }
    SoundEffect GetSoundEffect() const override { return SoundEffect::ElementVaseExplode; }
};

}  // namespace Game
