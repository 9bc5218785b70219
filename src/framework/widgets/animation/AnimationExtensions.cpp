/*
 * Shows and hides widgets by tweening opacity, scale and position. The show functions first put
 * the target in its hidden pose, then start tweens towards the pose it had. Reading and writing
 * opacity go through one pair of functions that pick the method by the target's type, and the
 * fades are built on that pair.
 */
#include "framework/widgets/animation/AnimationExtensions.h"

#include "engine/tween/Tint.h"
#include "framework/widgets/ZDNode.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Zendal3D::AnimationExtensions {
namespace {

void FadeIn(const Ref<Component>& target, float delay) {
    // Done now and not after the delay, or the target would stay visible while it waits.
    SetOpacity(*target, 0);
    DOFade(target, 1, ShowFadeDuration).Ease(Ease::OutSine).Delay(delay).Unscaled();
}

}  // namespace

float GetOpacity(Component& target) {
    auto* node = dynamic_cast<ZDNode*>(&target);
    return node ? node->Opacity() : Tint::Of(target.Node(), &target).Get().a;
}

void SetOpacity(Component& target, float opacity) {
    if (auto* node = dynamic_cast<ZDNode*>(&target)) {
        node->SetOpacity(opacity);
    } else if (auto* text = dynamic_cast<ZDLocalizedText*>(&target)) {
        // The label, its outline and its shadow all get the same value, so none stays behind in a
        // fade.
        text->SetOpacity(opacity);
        text->SetOutlineOpacity(opacity);
        text->SetShadowOpacity(opacity);
    } else {
        const Tint tint = Tint::Of(target.Node(), &target);
        tint.Set(tint.Get().WithAlpha(opacity));
    }
}

Tween DOFade(const Ref<Component>& target, float endValue, float duration) {
    return Tween::Value(
        target, [target] { return GetOpacity(*target); }, endValue, duration,
        [target](float opacity) { SetOpacity(*target, opacity); });
}

void DelayShowAction(const Ref<Component>& target, float delay) {
    if (!target) {
        return;
    }
    // Read before the scale is cleared, as it becomes the goal of the tween. Only x is read, so
    // the target should be at rest and evenly scaled.
    const float scale = target->Node().LocalScale().x;
    target->Node().SetLocalScale(0.f);
    Tween::Scale(target, scale, ShowDuration).Ease(Ease::OutBack).Delay(delay).Unscaled();
    FadeIn(target, delay);
}

void DelayDismissAction(const Ref<Component>& target, float delay) {
    if (!target) {
        return;
    }
    // Only fades: the object stays active at opacity 0.
    DOFade(target, 0, DismissDuration).Ease(Ease::OutSine).Delay(delay).Unscaled();
}

void DelayShowActionWithMove(const Ref<Component>& text, float delay, Vec2 moveOffset) {
    if (!text) {
        return;
    }
    // From a home of (10, 20), an offset of (0, -50) starts the slide at (10, -30). The slide ends
    // at z 0.
    const Vec2 home = text->Node().LocalPosition();
    text->Node().SetLocalPosition(home + moveOffset);
    Tween::LocalMove(text, Vec3(home, 0), ShowDuration).Ease(Ease::OutBack).Delay(delay).Unscaled();
    FadeIn(text, delay);
}

}  // namespace Zendal3D::AnimationExtensions
