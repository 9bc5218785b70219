/*
 * Plays two versions of a counter that runs from 0 up to a gained number while it fades in. Both
 * start with the icon and digits transparent, then drive ShowCount and SetAlpha from one tween
 * sequence. The number and icon components are looked up on first use and kept, and a missing one
 * is skipped.
 */
#include "match3/view/effects/AnimationCollect.h"

#include "assets/atlases/components/WebpNumber3D.h"
#include "engine/animation/Animation.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Game {

namespace {

constexpr float kFps = 60;
constexpr float kFadeSeconds = 8 / kFps;

}  // namespace

WebpNumber3D* AnimationCollect::Number() {
    if (!_webpNumber3D) {
        _webpNumber3D = Find<WebpNumber3D>("NumRoot/Num");
    }
    return _webpNumber3D ? &*_webpNumber3D : nullptr;
}

// The tween passes fractions, which are rounded for display: 6.7 reads \"+7\". The digits are
// switched on here, so they stay hidden until the first value arrives.
void AnimationCollect::ShowCount(float value, bool centred) {
    if (WebpNumber3D* number = Number()) {
        number->SetString(fmt::format("+{}", RoundToInt(value)));
        if (centred) {
            number->MiddleAlign();
        }
        number->Node().SetActive(true);
    }
}

void AnimationCollect::SetAlpha(float alpha) {
    if (!_iconRenderer) {
        _iconRenderer = Find<SpriteRenderer>("Icon");
    }
    if (_iconRenderer) {
        _iconRenderer->SetColor(Color::White().WithAlpha(alpha));
    }
    // Uses the kept reference and does no lookup, so digits fade only after Number has found them.
    // Both play methods call Number before their first SetAlpha.
    if (_webpNumber3D) {
        _webpNumber3D->SetAlpha(alpha);
    }
}

void AnimationCollect::PlayAnimation(std::string_view clipName) {
    if (const Ref<Animation> animation = Node().Get<Animation>()) {
        animation->Play(clipName);
    }
}

void AnimationCollect::StopAnimation() {
    if (const Ref<Animation> animation = Node().Get<Animation>()) {
        animation->Stop();
    }
}

void AnimationCollect::PlayNumberAnimation(int number, float delayTime) {
    constexpr float kCountSeconds = 1 / 3.f;
    constexpr float kShrinkSeconds = 1 / 6.f;
    constexpr float kPopSeconds = 0.5f;
    Node().SetLocalScale(0.f);
    if (WebpNumber3D* digits = Number()) {
        digits->Node().SetActive(false);
    }
    SetAlpha(0);
    // Appended steps follow one another, while inserted ones count from the start of the sequence
    // and so repeat the delay. With a delay of 1 second the count runs from 1 to 1.33, and the
    // node is switched off at 1.5.
    Tween::Sequence(this)
        .AppendInterval(delayTime)
        .AppendCallback(Bind(this, [this] { Node().SetActive(true); }))
        .Append(Tween::Value(this, 0, static_cast<float>(number), kCountSeconds,
                             [this](float value) { ShowCount(value, true); }))
        .Append(Tween::Scale(Node(), Vec3(0.f), kShrinkSeconds).Ease(Ease::InBack))
        .AppendCallback(Bind(this, [this] { Node().SetActive(false); }))
        .Insert(delayTime, Tween::Value(this, 0, 1, kShrinkSeconds, [this](float alpha) { SetAlpha(alpha); }))
        .Insert(delayTime, Tween::Scale(Node(), Vec3(1.5f), kPopSeconds).Ease(Ease::OutBounce));
}

void AnimationCollect::PlayNumberAnimation2(int number, int frameCount) {
    if (WebpNumber3D* digits = Number()) {
        digits->Node().SetActive(true);
    }
    SetAlpha(0);
    PlayAnimation(RainbowCollectLoop);
    const float countSeconds = static_cast<float>(frameCount) / kFps;
    // The end clip starts on a whole ten frames.
    const float endAt = static_cast<float>(frameCount - frameCount % 10) / kFps;
    Tween::Sequence(this)
        .Append(Tween::Value(this, 0, static_cast<float>(number), countSeconds,
                             [this](float value) { ShowCount(value, false); }))
        .Insert(0, Tween::Value(this, 0, 1, kFadeSeconds, [this](float alpha) { SetAlpha(alpha); }))
        .InsertCallback(endAt, Bind(this,
                                    [this] {
                                        StopAnimation();
                                        PlayAnimation(RainbowCollectEnd);
                                    }))
        .Insert(endAt + 0.4f, Tween::Value(this, 1, 0, kFadeSeconds, [this](float alpha) { SetAlpha(alpha); }));
}

}  // namespace Game
