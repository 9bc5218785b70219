/*
 * Animates a shop panel in and out by scale and opacity, and fades the edges of captions
 * alongside. Both run on unscaled time and take the same delay, which lets an owner stagger its
 * panels and keep captions in step.
 */
#include "economy/shop/panels/CoinShopPanel.h"

#include "engine/tween/Tween.h"

namespace Game {

namespace {

constexpr float kSmallScale = 0.5f;
constexpr float kOvershootScale = 1.05f;
constexpr float kStepSeconds = 0.2f;
constexpr float kFadeInSeconds = 0.15f;

// Starts from the opposite end, 1 - to: a fade to 1 runs from 0, and a fade to 0 from 1.
void FadeEdge(const Ref<ZDLocalizedText>& caption, float to, float delay, float outlineSeconds) {
    const auto fade = [&](float seconds, void (ZDLocalizedText::*set)(float)) {
        Tween::Value(caption, 1 - to, to, seconds, std::bind_front(set, caption.Get()))
            .Ease(Ease::Linear)
            .Delay(delay)
            .Unscaled();
    };
    fade(outlineSeconds, &ZDLocalizedText::SetOutlineOpacity);
    fade(kFadeInSeconds, &ZDLocalizedText::SetShadowOpacity);
}

}  // namespace

void CoinShopPanel::RunShowAction(float delay) {
    SetActive(true);
    // Set before the delay, so the panel waits unseen. It then grows from 0.5 to 1.05 and settles
    // at 1, 0.4 seconds in all.
    Node().SetLocalScale(kSmallScale);
    SetOpacity(0);
    SetEnabled(false);
    Tween::Sequence(this)
        .AppendInterval(delay)
        .Append(Tween::Scale(this, kOvershootScale, kStepSeconds).Ease(Ease::OutSine))
        .Join(Tween::Fade(GetCanvasGroup(), 1, kFadeInSeconds).Ease(Ease::Linear))
        .Append(Tween::Scale(this, 1, kStepSeconds).Ease(Ease::InSine))
        .OnComplete(Bind(this, [this] { SetEnabled(true); }))
        .Unscaled();
}

void CoinShopPanel::RunDismissAction(float delay) {
    // Ends a show still under way, whose completion would switch the buttons on again.
    StopAllActions();
    SetEnabled(false);
    Tween::Sequence(this)
        .AppendInterval(delay)
        .Append(Tween::Scale(this, kSmallScale, kStepSeconds).Ease(Ease::InSine))
        .Join(Tween::Fade(GetCanvasGroup(), 0, kStepSeconds).Ease(Ease::Linear))
        .Unscaled();
}

void CaptionEdge::FadeIn(const Ref<ZDLocalizedText>& caption, float delay) {
    caption->SetOutlineOpacity(0);
    caption->SetShadowOpacity(0);
    FadeEdge(caption, 1, delay, kFadeInSeconds);
}

void CaptionEdge::FadeOut(const Ref<ZDLocalizedText>& caption, float delay) {
    FadeEdge(caption, 0, delay, kStepSeconds);
}

}  // namespace Game
