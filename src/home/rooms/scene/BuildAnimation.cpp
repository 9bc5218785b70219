/*
 * Brings the pictures of a skin into the room with one of five tweened arrivals. The controller
 * starts every item among its direct children with the same kind and delay; each item hides
 * itself, sets its starting pose and queues its steps behind the delay. The returned seconds tell
 * the caller how long to wait, and need not equal the length of the tweens.
 */
#include "home/rooms/scene/BuildAnimation.h"

#include "app/util/HapticHelper.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/widgets/animation/AnimationCurvePools.h"

namespace Game {

namespace {

constexpr float kAppearSeconds = 0.16f;
using Item = BuildAnimationItem;

// Leaps from below its place to above it and lands, flattening on the way. The lift is half the
// picture's height, at most 0.8333: a height of 1 gives 0.5, a height of 3 gives 0.8333.
float Jump(SpriteRenderer& part, const Tween& steps, float y) {
    const float lift = std::min(0.8333333f, part.Size().y * 0.5f);
    part.Node().SetLocalScale(Vec2(1.2f, 1));
    part.Node().SetLocalY(y - lift);
    steps.Append(Tween::LocalMoveY(part, y + lift, 0.1f)).Join(Tween::Scale(part, {1.1f, 0.8f}, 0.1f));
    steps.Join(Tween::Fade(part, 1, 0.1f)).Append(Tween::LocalMoveY(part, y, 0.1f)).Join(Tween::Scale(part, 1, 0.2f));
    return Item::BuildAnimationDuration_Jump;
}

float Swell(SpriteRenderer& part, const Tween& steps, float) {
    constexpr float kSeconds = Item::BuildAnimationDuration_Scale;
    HapticHelper::Vibrate();
    part.Node().SetLocalScale(0);
    steps.Append(Tween::Fade(part, 1, kAppearSeconds).Ease(Ease::OutSine));
    steps.Join(Tween::Scale(part, 1, kSeconds).Ease(AnimationCurvePools::Instance().SlotBuildScale));
    return kSeconds;
}

// Rises 0.5 above its place while appearing, falls back, and bounces once by 0.1. The steps take
// 0.16 + 0.17 + 0.1 + 0.1 = 0.53 seconds, just inside the 0.55 that are answered.
float Drop(SpriteRenderer& part, const Tween& steps, float y) {
    HapticHelper::QueueVibrate(HapticHelper::TripleParmas);
    part.Node().SetLocalScale(0);
    steps.Append(Tween::Scale(part, 1, kAppearSeconds).Ease(Ease::OutSine));
    steps.Join(Tween::Fade(part, 1, kAppearSeconds).Ease(Ease::OutSine));
    steps.Join(Tween::LocalMoveY(part, y + 0.5f, kAppearSeconds).Ease(Ease::OutSine));
    steps.Append(Tween::LocalMoveY(part, y, 0.17f).Ease(Ease::InOutSine));
    steps.Append(Tween::LocalMoveY(part, y + 0.1f, 0.1f).Ease(Ease::InOutSine))
        .Append(Tween::LocalMoveY(part, y, 0.1f));
    return Item::BuildAnimationDuration_Drop;
}

// Appears above its place, then comes down and rocks. Heights in the table are measured from the
// resting y, and the last row brings height and angle back to 0. The steps add up to 0.96 seconds
// against the 0.9 answered, so the last sway is still settling when the wait ends.
float Swing(SpriteRenderer& part, const Tween& steps, float y) {
    constexpr struct {
        float height, angle, seconds;
    } kSways[] = {{0, 0, 0.17f}, {0.08f, 5, 0.1f},    {0, 0, 0.13f}, {0.0267f, -3, 0.1f},
                  {0, 0, 0.1f},  {0.0267f, 0, 0.13f}, {0, 0, 0.07f}};
    HapticHelper::QueueVibrate(HapticHelper::Build3Parmas);
    part.Node().SetLocalScale(0);
    part.Node().SetLocalY(y + 0.53333336f);
    steps.Append(Tween::Scale(part, 1, kAppearSeconds)).Join(Tween::Fade(part, 1, kAppearSeconds));
    for (const auto& [height, angle, seconds] : kSways) {
        steps.Append(Tween::LocalMoveY(part, y + height, seconds)).Join(Tween::Rotate(part, angle, seconds));
    }
    return Item::BuildAnimationDuration_Swing;
}

// Stretches up from a flat shape and wobbles to its true size. It has no fade, so it must be made
// opaque here; the inactive node keeps it out of sight until the delay is over. Its steps last
// exactly 0.66 seconds.
float Grow(SpriteRenderer& part, const Tween& steps, float) {
    HapticHelper::QueueVibrate(HapticHelper::Build4Parmas);
    part.SetColor({1, 1, 1, 1});
    part.Node().SetLocalScale(Vec2(0.8f, 0.3f));
    steps.Append(Tween::Scale(part, {0.95f, 1.1f}, 0.13f)).Append(Tween::Scale(part, {1.05f, 0.95f}, 0.13f));
    steps.Append(Tween::Scale(part, {0.98f, 1.02f}, 0.2f)).Append(Tween::Scale(part, 1, 0.2f));
    return Item::BuildAnimationDuration_Grow;
}

}  // namespace

float BuildAnimationItem::PlayBuildAnimation(SkinBuildType kind, float buildDelay) {
    // The order must follow SkinBuildType from Jump on, because the kind less one is the index.
    constexpr float (*kArrivals[])(SpriteRenderer&, const Tween&, float) = {Jump, Swell, Drop, Swing, Grow};
    const Ref<SpriteRenderer> part = Get<SpriteRenderer>();
    // Kinds outside the table leave the picture untouched and cost no waiting.
    if (!part || kind < SkinBuildType::Jump || kind > SkinBuildType::Grow) {
        return 0;
    }
    Node().SetActive(false);
    part->SetColor({1, 1, 1, 0});
    const Tween steps = Tween::Sequence(this).AppendInterval(buildDelay);
    steps.AppendCallback(Bind(this, [this] { Node().SetActive(true); }));
    // The resting y is read before the arrival moves the node. A Drop with a delay of 0.5 answers
    // 0.5 + 0.55 = 1.05.
    return buildDelay + kArrivals[ToInt(kind) - 1](*part, steps, Node().LocalPosition().y);
}

float BuildAnimationController::PlayBuildShow(SkinBuildType kind, float buildDelay) const {
    float seconds = 0;
    for (const Ref<GameObject>& child : Node().Children()) {
        if (const auto item = child->Get<BuildAnimationItem>()) {
            // The times are not added up, since the pictures arrive together; the last item's
            // answer stands for all.
            seconds = item->PlayBuildAnimation(kind, buildDelay);
        }
    }
    return seconds;
}

}  // namespace Game
