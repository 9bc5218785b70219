/*
 * Finds named parts and plays clips for the machines built on this class. A part is looked up anew
 * on each call, and a failed lookup skips the action.
 */
#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

Vec2 ElementMachineNode::PartPosition(std::string_view path) const {
    const Ref<GameObject> part = Part(path);
    return part ? Vec2(part->Position()) : WorldPosition();
}

void ElementMachineNode::ShowPart(std::string_view path, bool isShown) const {
    if (const Ref<GameObject> part = Part(path)) {
        part->SetActive(isShown);
    }
}

void ElementMachineNode::PlayPartClip(std::string_view path, std::string_view clip) const {
    if (const Ref<Animation> part = Part<Animation>(path)) {
        part->Play(clip);
    }
}

void ElementMachineNode::PlayClip(std::string_view clip) const {
    // Stays empty until InitElementNode of this class has run, so an override must call it before
    // it plays a clip.
    if (_animation) {
        _animation->Play(clip);
    }
}

void ElementMachineNode::QueueClip(std::string_view clip) const {
    if (_animation) {
        _animation->PlayQueued(clip);
    }
}

}  // namespace Game
