#pragma once

#include "match3/view/effects/CollectNode.h"
#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

/// An obstacle that stays, and sends one thing to the goal panel for every hit.
class ElementDispenserNode : public ElementMachineNode {
public:
    bool Finished() const;
    /// How long the next thing has to wait for its turn.
    float GetNoteDelayTime() const { return static_cast<float>(std::max(0.0, _nextNodeTime - Time::Now())); }
    /// Plays a hit, and answers with the icon to fly. A finished one sends none.
    Ref<CollectNode> Explode();
    virtual void DidFinish();
    void ReOrderNormal() override { SetOrder(_order); }

protected:
    void InitElementNode() override;
    virtual std::string_view HitClip() const { return "Hit"; }

private:
    double _nextNodeTime = 0;
    /// Each one of a kind set up is drawn over those of its kind set up before it, in whatever level they were.
    int _order = 0;
};

/// Plays notes, and shuts when the goal has them all.
class ElementSpeakerNode final : public ElementDispenserNode {
public:
    GoalType GetGoalType() const override { return GoalType::Speaker; }
    SoundEffect GetSoundEffect() const override { return SoundEffect::ElementSpeaker; }
    void DidFinish() override;

protected:
    std::string_view HitClip() const override { return "Ani_Spaeker_hit"; }
};

/// Hands out cookies, and bursts when the goal has them all.
class ElementCookieTubeNode final : public ElementDispenserNode {
public:
    GoalType GetGoalType() const override { return GoalType::Cookie; }
    SoundEffect GetSoundEffect() const override { return SoundEffect::CookieMatch; }
    NodeType GetNodeType() const override { return NodeType::ExplodeCookieTube; }
};

}  // namespace Game
