/*
 * Slides a character between a resting x and a hidden x, fading its figure on the way. Init must
 * run first, because it measures both positions, and SetScale then multiplies them, so repeated
 * calls add up.
 */
#include "app/dialogs/AlertRole.h"

#include "app/dialogs/ZDAlertBase.h"
#include "framework/widgets/animation/AnimationExtensions.h"

namespace Game {

void AlertRole::Init() {
    constexpr float kMargin = 10;
    _figure = Find<ZDNode>(_figurePath);
    _restingX = PositionX();
    // Resting at 100 with a width of 200 and a scale of 1, it hides at 100 - 200 - 10 = -110.
    _hiddenX = _restingX - Width() * ScaleX() - kMargin;
}

void AlertRole::SetScale(float alertScale, float roleScale) {
    _restingX *= alertScale;
    _hiddenX *= alertScale;
    ZDNode::SetScale(roleScale);
}

void AlertRole::ShowInAlert() {
    constexpr float kFadeShare = 0.2f;
    SetPositionX(_hiddenX);
    Tween::LocalMoveX(this, _restingX, _showDuration).Ease(Ease::OutBack).Unscaled();
    if (_figure) {
        _figure->SetOpacity(0);
        AnimationExtensions::DOFade(_figure, 1, _showDuration * kFadeShare).Ease(Ease::Linear).Unscaled();
    }
}

void AlertRole::DismissInAlert() {
    constexpr float kFadeShare = 0.3f;
    Tween::LocalMoveX(this, _hiddenX, ZDAlertBase::DismissActionDuration).Ease(Ease::InBack).Unscaled();
    if (_figure) {
        // The fade fills the last 30%: of 0.25 seconds it waits 0.175 and fades for 0.075.
        AnimationExtensions::DOFade(_figure, 0, _dismissDuration * kFadeShare)
            .Delay(_dismissDuration * (1 - kFadeShare))
            .Ease(Ease::Linear)
            .Unscaled();
    }
}

void AlertRole::Expose(Fields& fields) {
    fields("showSeconds", _showDuration);
    fields("dismissSeconds", _dismissDuration);
}

}  // namespace Game
