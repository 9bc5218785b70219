/*
 * Plays clips on the container's Animation and swaps the picture for obstacles that wobble.
 * PlayExplode hides the node after the last level or plays the hit clip, and in both cases goes on
 * to the base class.
 */
#include "match3/view/machines/ElementWobblingNode.h"

#include "engine/animation/Animation.h"
#include "engine/render/Pictures.h"

namespace Game {

void ElementWobblingNode::PlayExplode() {
    IsExplodeFinish() ? Hide() : PlayAnimation(GetHitClipName());
    ElementNode::PlayExplode();
}

void ElementWobblingNode::PlayAnimation(std::string_view clip) const {
    Container().Get<Animation>()->Play(clip);
}

void ElementWobblingNode::QueueAnimation(std::string_view clip) const {
    Container().Get<Animation>()->PlayQueued(clip);
}

void ElementWobblingNode::ShowPicture(const std::string& name) const {
    _elementSprite->SetSprite(Pictures::Get(name));
}

}  // namespace Game
