/*
 * Builds the pop-in and pop-out as sequences that scale the object and fade its canvas group side
 * by side, adding the group if it is missing. The longer scale tween sets the length: 0.25 seconds
 * in, 0.2 out.
 */
#include "framework/widgets/behaviours/PopTweens.h"

#include "engine/ui/CanvasGroup.h"

namespace Zendal3D::PopTweens {

Tween In(GameObject& node, float scale) {
    constexpr float kGrowSeconds = 0.25f;
    constexpr float kFadeSeconds = 0.2f;
    node.SetActive(true);
    node.SetLocalScale(Vec3(0));
    return Tween::Sequence()
        .Append(Tween::Scale(node, scale, kGrowSeconds).Ease(Ease::OutBack))
        .Join(Tween::Fade(node.GetOrAdd<CanvasGroup>(), 1, kFadeSeconds).Ease(Ease::Linear));
}

Tween Out(GameObject& node) {
    constexpr float kShrinkSeconds = 0.2f;
    constexpr float kFadeSeconds = 0.15f;
    return Tween::Sequence()
        .Append(Tween::Scale(node, 0, kShrinkSeconds).Ease(Ease::OutSine))
        .Join(Tween::Fade(node.GetOrAdd<CanvasGroup>(), 0, kFadeSeconds).Ease(Ease::Linear))
        .AppendCallback(Bind(&node, [&node] { node.SetActive(false); }));
}

}  // namespace Zendal3D::PopTweens
