#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

/// The pop-in and fade-out that widgets share, on real time. A target is a node, a label, a picture or a puppet, and
/// fades in its own way: a node through its canvas group, a label with its outline and shadow.
namespace Zendal3D::AnimationExtensions {

inline constexpr float ShowDuration = 0.4f;
inline constexpr float ShowFadeDuration = 0.2f;
inline constexpr float DismissDuration = 0.25f;

/// Hides the target at once, and after the delay grows it back to the scale that it had.
void DelayShowAction(const Ref<Component>& target, float delay);
void DelayDismissAction(const Ref<Component>& target, float delay);
/// Hides the label and puts it `moveOffset` away at once, and after the delay slides it home.
void DelayShowActionWithMove(const Ref<Component>& text, float delay, Vec2 moveOffset);

inline void ShowAction(const Ref<Component>& target) {
    DelayShowAction(target, 0);
}

inline void DismissAction(const Ref<Component>& target) {
    DelayDismissAction(target, 0);
}

inline void ShowActionWithMove(const Ref<Component>& text, Vec2 moveOffset) {
    DelayShowActionWithMove(text, 0, moveOffset);
}

float GetOpacity(Component& target);
void SetOpacity(Component& target, float opacity);
/// Fades the target in its own way, on game time.
Tween DOFade(const Ref<Component>& target, float endValue, float duration);

}  // namespace Zendal3D::AnimationExtensions
