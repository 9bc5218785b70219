/*
 * Picks the magic hat's picture and times the candy box's opening, whose burst waits in a tween
 * that a later hit can cut short.
 */
#include "match3/view/machines/SmallMachineNodes.h"

#include "match3/model/elements/StagedElements.h"

namespace Game {

EffectType ElementMagicHatNode::GetCreateEffectType() const {
    return Data().As<ElementMagicHat>()->GetCreateEffectType();
}

void ElementMagicHatNode::UpdateElementSprite() {
    const int level = Data().Level;
    // Levels above Lv2 share one picture, while level 2 shows "magic_hat_2".
    ShowPicture(level > ElementLevel::Lv2 ? "Elements-MagicHat" : fmt::format("magic_hat_{}", level));
}

void ElementCandyBoxNode::DoExplode(float delayTime) {
    constexpr float kBurstSeconds = 0.3f;
    // A hit that comes while the opening burst still waits sends it at once.
    if (!IsExplodeFinish() && _playHitSQ.IsActive()) {
        // Killed first, or the waiting burst would play a second time after this one.
        _playHitSQ.Kill();
        ElementNode::PlayExplode();
    }
    if (!TakeHit()) {
        return;
    }
    if (IsOpen()) {
        PlayAnimation(GetHitClipName());
        _playHitSQ = After(kBurstSeconds, [this] { ElementNode::PlayExplode(); });
    } else {
        PlayExplode();
    }
    if (Data().Level > ElementLevel::None) {
        UpdateElementSprite();
    }
    After(delayTime, [this] { PlayExplodeFinish(1); });
}

}  // namespace Game
