/*
 * Picks the bush's sounds and holds its last hit back: one that finds it at Lv1 gets 0.25 seconds
 * more.
 */
#include "match3/view/obstacles/ElementBushNode.h"

namespace Game {

SoundEffect ElementBushNode::GetSoundEffect() const {
    return IsExplodeFinish() ? SoundEffect::ElementBushBreak : SoundEffect::ElementBushMatch;
}

void ElementBushNode::DoExplode(float delayTime) {
    constexpr float kSowingSeconds = 0.25f;
    ElementNode::DoExplode(delayTime + (Data().Level == ElementLevel::Lv1 ? kSowingSeconds : 0));
}

}  // namespace Game
