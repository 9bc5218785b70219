#pragma once

#include "engine/animation/Animation.h"
#include "match3/view/elements/ElementNode.h"

namespace Game {

/// The view of a machine: parts below "Container/Animation/Pivot", which the clips of "Animation" move as a whole.
class ElementMachineNode : public ElementNode {
protected:
    void InitElementNode() override { _animation = Child<Animation>("Container/Animation"); }

    Ref<GameObject> Part(std::string_view path) const { return _animation->Child(fmt::format("Pivot/{}", path)); }
    void RunBreakAction(std::string_view clip = "Hit") { _animation->Play(clip); }
    void FinishHitAfter(float seconds) {
        After(seconds, [this] { PlayExplodeFinish(1); });
    }

    /// Of five types that follow each other from red to purple, the one of a colour; red for any other.
    static NodeType OfColor(NodeType red, ElementColor color) {
        return static_cast<NodeType>(ToInt(red) + DyeNumber(color) - 1);
    }
    /// Machines have no orange parts.
    static int DyeNumber(ElementColor color) {
        return ToInt(IsRealColor(color) && color != ElementColor::Orange ? color : ElementColor::Red);
    }

    Ref<Animation> _animation;
};

}  // namespace Game
