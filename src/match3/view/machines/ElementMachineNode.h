#pragma once

#include "engine/animation/Animation.h"
#include "match3/view/elements/ElementNode.h"

namespace Game {

/// The view of a machine: parts below "Container/Animation/Pivot", which the clips of "Animation" move as a whole.
class ElementMachineNode : public ElementNode {
protected:
    void InitElementNode() override { _animation = Child<Animation>("Container/Animation"); }

    // Parts and clips only decorate. One that is missing is a content error, but no step of the rules waits for it.
    template <class T = GameObject>
    Ref<T> Part(std::string_view path) const {
        return Child<T>(fmt::format("Container/Animation/Pivot/{}", path));
    }
    /// In the world; the machine's own place if it has no such part.
    Vec2 PartPosition(std::string_view path) const;
    void ShowPart(std::string_view path, bool isShown) const;
    void PlayPartClip(std::string_view path, std::string_view clip) const;
    void PlayClip(std::string_view clip) const;
    void QueueClip(std::string_view clip) const;
    void RunBreakAction() const { PlayClip("Hit"); }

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

private:
    Ref<Animation> _animation;
};

}  // namespace Game
