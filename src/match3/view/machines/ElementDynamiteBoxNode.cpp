#include "match3/view/machines/ElementDynamiteBoxNode.h"

#include "match3/model/elements/ColorKeyedElements.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {

void ElementDynamiteBoxNode::DoExplode(ElementColor explodeColor, float delayTime) {
    if (!TakeHit()) {
        return;
    }
    ElementDynamiteBox& box = *Data().As<ElementDynamiteBox>();
    box.SubExplodeColor(explodeColor);
    const bool isUpper = !box.IsColorMatchable(explodeColor);
    Part(fmt::format("Stick{}_{:d}", ToInt(explodeColor), isUpper))->Get<Animation>()->Play("Light");
    PlayCircleAnimation();
    if (IsExplodeFinish()) {
        delayTime = kFuseFrames / 60.f;
        ExplodeAnimation(delayTime);
    } else {
        RunBreakAction();
    }
    PlayExplode();
    FinishHitAfter(delayTime);
}

void ElementDynamiteBoxNode::PlayCircleAnimation() {
    constexpr float kDegreesPerHit = -42;
    constexpr float kSeconds = 0.25f;
    const auto hits = static_cast<float>(LevelConstant::DynamiteCount - Data().MaxExplodeNum);
    Tween::Rotate(Part("Dial/Hand"), hits * kDegreesPerHit, kSeconds).Ease(Ease::OutBack);
}

void ElementDynamiteBoxNode::ExplodeAnimation(float fuseSeconds) {
    _animation->Play("Ani_DynamiteBox_Bomb");
    HapticHelper::QueueVibrate(HapticHelper::DynamiteBoxParams);
    for (const float tick : {0.f, 1 / 3.f, 2 / 3.f, 1.f}) {
        BoardFeedback::Play(SoundEffect::ElementDynamiteBoxReady, tick);
    }
    BoardFeedback::Play(SoundEffect::EffectSuperBomb, fuseSeconds);
}

}  // namespace Game
