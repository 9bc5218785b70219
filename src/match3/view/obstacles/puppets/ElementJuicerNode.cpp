/*
 * Steps a juicer through its charges: the progress index names the charge and idle clips, while
 * the level picks the skin.
 */
#include "match3/view/obstacles/puppets/ElementJuicerNode.h"

#include "match3/view/board/BoardFeedback.h"
#include "match3/view/effects/AnimationConstant.h"

namespace Game {

void ElementJuicerNode::InitElementNode() {
    // Set before the base call, which plays the idle clip that this index names.
    _progressIndex = 1;
    UpdateSkin();
    ElementPuppetNode::InitElementNode();
}

void ElementJuicerNode::OnRecycle() {
    TargetPointIdx = 1;
    TargetPoints.reset();
    ElementNode::OnRecycle();
}

std::string ElementJuicerNode::GetIdleAnimationName() const {
    // After the third charge the index is 4, which has no idle clip.
    return _progressIndex <= kLastStep ? fmt::format("Idle_{}", _progressIndex) : "";
}

void ElementJuicerNode::UpdateSkin() const {
    if (const int level = Data().Level; level <= ElementLevel::Lv3) {
        Skeleton().SetSkin(level > ElementLevel::None ? fmt::format("Count_{}", level) : "default");
    }
}

void ElementJuicerNode::Charge() {
    if (_progressIndex <= kLastStep) {
        // The index rises between the two calls: from 1, "Charge_1" plays and "Idle_2" is queued.
        Skeleton().SetAnimation(fmt::format("Charge_{}", _progressIndex++), false);
        Skeleton().AddAnimation(GetIdleAnimationName(), false);
    }
}

void ElementJuicerNode::Reset() {
    // Zero makes the idle below "Idle_0".
    _progressIndex = 0;
    --Data().Level;
    UpdateSkin();
    Idle();
    if (Data().Level > ElementLevel::None) {
        After(AnimationConstant::TimeJuicerIdle0Time, [this] { Skeleton().SetAnimation("Reset", false); });
        _progressIndex = 1;
        BoardFeedback::Play(SoundEffect::ElementJuicerReset);
    }
}

}  // namespace Game
