/*
 * Picks a carpet roll's sound, delay and clips from its level and direction.
 */
#include "match3/view/obstacles/puppets/ElementCarpetRollNode.h"

namespace Game {

SoundEffect ElementCarpetRollNode::GetSoundEffect() const {
    return IsExplodeFinish() ? SoundEffect::ElementCarpetRollExplode : SoundEffect::ElementCarpetRollMatch;
}

void ElementCarpetRollNode::DoExplode(float delayTime) {
    constexpr float kUnrollSeconds = 0.2f;
    ElementNode::DoExplode(delayTime + (Data().Level == ElementLevel::Lv1 ? kUnrollSeconds : 0));
}

std::string ElementCarpetRollNode::ExplodeClip(int level) const {
    const std::string clip = IsUpright() ? "Explode_col" : "Explode_row";
    // The level is the one before the hit: an upright roll plays "Explode_col_3" from level 3, but
    // plain "Explode_col" from level 1.
    return level == ElementLevel::Lv1 ? clip : fmt::format("{}_{}", clip, level);
}

}  // namespace Game
