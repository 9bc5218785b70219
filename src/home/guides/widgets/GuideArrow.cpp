/*
 * Runs a single endless yoyo tween, which showing replaces and hiding or stopping kills.
 */
#include "home/guides/widgets/GuideArrow.h"

namespace Game {

void GuideArrow::ShowAction(Vec2 target, float rotation) {
    constexpr float kAmplitude = 15;
    constexpr float kSecondsPerLeg = 0.75f;
    // Rotation runs clockwise from up: 0 gives a swing of (0, 15) and 180 gives (0, -15), so the
    // path spans 30 units centred on the target.
    const Vec2 swing = Rotated({kAmplitude, 0}, 90 - rotation);
    _arrowSequence.Kill();
    Node().SetActive(true);
    Node().SetLocalPosition(target - swing);
    Node().SetLocalRotation(rotation);
    _arrowSequence =
        Tween::LocalMove(this, target + swing, kSecondsPerLeg).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
}

void GuideArrow::HiddenAction() {
    _arrowSequence.Kill();
    Node().SetActive(false);
}

void GuideArrow::StopAllActions() {
    ZDNode::StopAllActions();
    _arrowSequence.Kill();
}

}  // namespace Game
