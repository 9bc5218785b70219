#include "match3/view/obstacles/ElementSafeNode.h"

namespace Game {

SoundEffect ElementSafeNode::GetSoundEffect() const {
    switch (Data().Level) {
        case ElementLevel::None: return SoundEffect::ElementSafeExplode;
        case ElementLevel::Lv4: return SoundEffect::ElementSafeDoor;
        default: return Data().Level < ElementLevel::Lv4 ? SoundEffect::ElementSafeMatch : SoundEffect::None;
    }
}

}  // namespace Game
