/*
 * Scales the safe to its cells and picks its sound by the level left: Lv5 to Lv4 sounds the door,
 * None the explosion, above Lv4 nothing.
 */
#include "match3/view/obstacles/ElementSafeNode.h"

namespace Game {

void ElementSafeNode::InitElementNode() {
    UpdateElementSprite();
    Container().SetLocalScale(Vec3(Data().Width, Data().Height, 1));
}

SoundEffect ElementSafeNode::GetSoundEffect() const {
    switch (Data().Level) {
        case ElementLevel::None: return SoundEffect::ElementSafeExplode;
        case ElementLevel::Lv4: return SoundEffect::ElementSafeDoor;
        default: return Data().Level < ElementLevel::Lv4 ? SoundEffect::ElementSafeMatch : SoundEffect::None;
    }
}

}  // namespace Game
