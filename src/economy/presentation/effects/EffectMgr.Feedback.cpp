/*
 * Plays one-shot feedback on scene objects: spark prefabs, dents and shakes, stamped ticks, fading
 * tips, and the opening and closing motion of views. Motions of several steps are written as a
 * list of ScaleStep, which ScaleThrough turns into one sequence; callers then insert moves, fades
 * or a callback beside it. Sparks over a target go through SparksOver, where an empty target
 * yields none. Nothing here changes the manager's state: what outlasts a call hangs on tweens,
 * delayed destroys and the node pools. Where a missing object ends a method early, an action
 * passed in still runs at once.
 */
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "match3/view/effects/NodePoolManager.h"

namespace Game {
namespace {

using namespace Stagecraft;

constexpr float kDent = 0.8f;
constexpr float kBounceSeconds = Frames(12);
constexpr float kViewSeconds = 0.3f;
// Shorter than kViewSeconds, so a view is opaque before it has finished growing, and starts to
// fade only late in its shrinking.
constexpr float kViewFadeSeconds = 0.14f;
constexpr float kSparkleSeconds = 0.5f;

// One leg of a scale motion, starting from the scale that the leg before it reached.
struct ScaleStep {
    Goal3 scale;
    float seconds{};
    Ease ease = Ease::OutQuad;
};

// Appends the steps, so they run one after another and the length is the sum of their seconds. The
// sequence is returned still open: callers insert tweens at time 0 to run alongside, or nest it in
// a longer one.
Tween ScaleThrough(const Ref<GameObject>& object, std::initializer_list<ScaleStep> steps) {
    const Tween sequence = Tween::Sequence(object);
    for (const auto& [scale, seconds, ease] : steps) {
        sequence.Append(Tween::Scale(object, scale, seconds).Ease(ease));
    }
    return sequence;
}

// The parent decides what the sparks move with, while the position is taken from the target once,
// at the spawn. An empty target gives nullptr, so callers must not use the result unchecked.
Ref<GameObject> SparksOver(const Ref<GameObject>& target, std::string_view key, const Ref<GameObject>& parent,
                           float size = 1) {
    if (!target) {
        return nullptr;
    }
    const Ref<GameObject> sparks = Spawn(key, parent, target->Position());
    // Multiplies the prefab's own scale instead of replacing it, so size 1 leaves the prefab as it
    // was made.
    sparks->SetLocalScale(sparks->LocalScale() * size);
    return sparks;
}

/// Swoops along a curve while growing to `size`, and lands with a squash and a stretch.
Tween FlyOut(const Ref<GameObject>& target, std::vector<Vec3> curve, float size, Vec2 squash, Vec2 stretch,
             Action<> onArrival) {
    constexpr float kSwoop = 0.5f;
    constexpr float kWobble = 0.08f;
    // The scale runs 0.5 + 3 * 0.08 = 0.74 s, but the path covers only the first 0.5 s. The
    // arrival callback hangs on the path, so it fires on touchdown, 0.24 s before the returned
    // tween ends.
    return ScaleThrough(target, {{Vec2(size), kSwoop},
                                 {squash, kWobble, Ease::InOutSine},
                                 {stretch, kWobble, Ease::InOutSine},
                                 {Vec2(size), kWobble, Ease::InOutQuad}})
        .Insert(0, Tween::Path(target, std::move(curve), kSwoop, PathType::CubicBezier)
                       .Ease(Ease::OutFlash)
                       .OnComplete(std::move(onArrival)));
}

}  // namespace

Ref<GameObject> EffectMgr::CreateSparks(Vec3 position, std::string_view sparksName) const {
    return Spawn(sparksName, GetHomeViewTF(), position);
}

Ref<GameObject> EffectMgr::CreateTinySparks(const Ref<GameObject>& target) const {
    return SparksOver(target, "Other/GetSparks_Tiny", Node());
}

Ref<GameObject> EffectMgr::CreateTinySparksOverView(const Ref<GameObject>& target) const {
    // Parented to the target itself, so these sparks follow it and go when it goes.
    return SparksOver(target, "Other/GetSparks_Tiny_OverView", target);
}

Ref<GameObject> EffectMgr::CreateMediumSparks(const Ref<GameObject>& target) const {
    return SparksOver(target, kMediumSparksKey, Node());
}

Ref<GameObject> EffectMgr::CreateMediumSparks(Vec3 position, const Ref<GameObject>& parent) const {
    return Spawn(kMediumSparksKey, parent, position);
}

Ref<GameObject> EffectMgr::CreateMediumSparksOverView(const Ref<GameObject>& target) const {
    return SparksOver(target, "Other/GetSparks_Medium_OverView", Node());
}

Ref<GameObject> EffectMgr::CreateLargeSparks(const Ref<GameObject>& target) const {
    return SparksOver(target, kLargeSparksKey, Node());
}

Ref<GameObject> EffectMgr::CreateLargeSparks(Vec3 position, const Ref<GameObject>& parent) const {
    return Spawn(kLargeSparksKey, parent, position);
}

Ref<GameObject> EffectMgr::CreateTopLargeSparks(const Ref<GameObject>& target) const {
    return SparksOver(target, "Other/GetSparks_Large_Top", Node());
}

Ref<GameObject> EffectMgr::CreateStarTinySparksOverUI(const Ref<GameObject>& target, float size) const {
    return SparksOver(target, "Other/GetSparks_Tiny_Star_OverUI", GetTopTransform(), size);
}

Ref<GameObject> EffectMgr::CreatePropTinySparksOverUI(const Ref<GameObject>& target, float size) const {
    return SparksOver(target, "Other/GetSparks_Tiny_Prop_OverUI", Node(), size);
}

Ref<GameObject> EffectMgr::CreatePropTinySparks(const Ref<GameObject>& target, float size) const {
    return SparksOver(target, "Other/GetSparks_Tiny_Prop", GetHomeViewTF(), size);
}

void EffectMgr::Bounce(const Ref<GameObject>& target) {
    // Earlier tweens of the target are killed first, so that quick repeated hits don't pull at its
    // scale together. ParentBounce doesn't do this for the parent.
    Tween::KillOf(target);
    Spring(target, kDent, kBounceSeconds);
}

void EffectMgr::ParentBounce(const Ref<GameObject>& endTF) {
    Spring(endTF ? endTF->Parent() : nullptr, kDent, kBounceSeconds);
}

void EffectMgr::ParentContinueBounces(const Ref<GameObject>& endTF, float duration) {
    constexpr int kBounces = 5;
    // The duration is shared out among the loops: 1 s gives five dents of 0.2 s each.
    Spring(endTF ? endTF->Parent() : nullptr, kDent, duration / kBounces).Loops(kBounces);
}

Tween EffectMgr::AppearBounce(const Ref<GameObject>& src) {
    // Swings around full size in shrinking strokes, 1.3, 0.8, 1.1, then 1. The first step starts
    // from the object's current scale, so a caller that wants it to appear from nothing sets that
    // scale beforehand.
    return ScaleThrough(src, {{1.3f, Frames(12), Ease::OutBack},
                              {0.8f, Frames(8), Ease::OutBack},
                              {1.1f, Frames(8), Ease::OutBack},
                              {1.f, Frames(8), Ease::OutBack}});
}

void EffectMgr::ShakeObj(const Ref<GameObject>& obj) {
    // Only x and y shake: a flat z would leave the object's transform without an inverse, and taps on it unplaceable.
    ScaleThrough(obj, {{Vec2(0.82f), 0.08f},
                       {Vec2(1.12f), 0.06f, Ease::InOutQuad},
                       {Vec2(0.94f), 0.06f, Ease::InOutQuad},
                       {Vec2(1), 0.06f, Ease::InOutSine}});
}

void EffectMgr::PlayTickHit(const Ref<GameObject>& target, Action<> callback) {
    if (!target) {
        return callback();
    }
    // Starts four times too large and transparent, then slams down below full size and settles.
    // The opacity is full after ten frames, while the callback waits for the whole scale motion.
    target->SetLocalScale(4.f);
    SetOpacity(*target, 0);
    ScaleThrough(
        target,
        {{0.88f, 0.3f, Ease::InOutSine}, {1.08f, Frames(6), Ease::InOutSine}, {1.f, Frames(6), Ease::InOutSine}})
        .Insert(0, Tween::Fade(target, 1, Frames(10)).Ease(Ease::InOutSine))
        .OnComplete(std::move(callback));
}

void EffectMgr::PlayHitSpacks(const Ref<GameObject>& root, const Ref<GameObject>& bounceNode) {
    if (root) {
        Spawn("Other/GetSparks_GoalUI", root)->Destroy(kSparkleSeconds);
        ScaleThrough(bounceNode ? bounceNode : root,
                     {{kDent, Frames(5), Ease::InOutSine}, {1.f, Frames(8), Ease::InOutSine}});
    }
}

// The effect is taken from the pool before anything moves, so without one the node doesn't bounce
// either. It must go back under the same type that it was fetched with.
void EffectMgr::PlayHitSpacks(const Ref<GameObject>& node, NodeType ntype, const Ref<GameObject>& bounceNode) {
    if (!node) {
        return;
    }
    NodePoolManager& pools = NodePoolManager::Instance();
    const Ref<GameObject> effect = pools.GetNode(ntype);
    if (!effect) {
        Log::Error("PlayHitSpacks {0} not find prefab", EnumName(ntype));
        return;
    }
    effect->SetParent(node);
    ScaleThrough(bounceNode ? bounceNode : node,
                 {{kDent, Frames(5), Ease::InOutSine}, {1.f, Frames(8), Ease::InOutSine}});
    pools.DelayRecycle(ntype, effect, kSparkleSeconds);
}

void EffectMgr::CreateFadeTxt(std::string_view txt) {
    const Ref<GameObject> tip = Spawn("Common/UI/FadeTipText", GetTopTransform());
    Write(*tip, "TipText", txt);
    tip->SetLocalScale(0.f);
    SetOpacity(*tip, 0);
    // Grows and fades in together for 20 frames, then rises to a local height of 300 over one
    // second. The fade-out is placed at an absolute time, frame 100, and ends at frame 120, so the
    // destroy at frame 125 removes a tip that can no longer be seen.
    Tween::Sequence(tip)
        .Append(Tween::Scale(tip, 1, Frames(20)))
        .Join(Tween::Fade(tip, 1, Frames(20)))
        .Append(Tween::LocalMoveY(tip, 300, 1))
        .Insert(Frames(100), Tween::Fade(tip, 0, Frames(20)));
    tip->Destroy(Frames(125));
}

void EffectMgr::GetEnergyFly(const Ref<GameObject>& src, const Ref<GameObject>& target, int, const Action<>& callBack,
                             const Ref<GameObject>& layer) {
    constexpr float kSeconds = 0.6f;
    constexpr Vec2 kShadowDrop{0, -0.14f};
    // Without a source or a target there is nothing to fly, but the caller still hears back, at
    // once. The source is needed only during this call, since the flight works on clones.
    if (!src || !target) {
        return callBack();
    }
    const Vec3 start = src->Position();
    // The shadow is cloned first, so the copy is the later sibling and is drawn over it.
    const Ref<GameObject> shadow = src->Clone(layer ? layer : GetTopTransform());
    const Ref<GameObject> copy = src->Clone(shadow->Parent());
    if (shadow->ChildCount() > 0) {
        shadow->ChildAt(0)->SetActive(false);
    }
    if (const Ref<Image> image = shadow->Get<Image>()) {
        // Black at 102 / 255 = 0.4 opacity.
        image->SetColor(Color::Bytes(0, 0, 0, 102));
    }
    shadow->SetPosition(Vec2(start) + kShadowDrop);
    copy->SetPosition(Vec2(start));
    Spawn("Other/MoveStarPopUI", copy);

    // The end point comes first, then the two control points. Both lie down and to the left of the
    // start, so the icon dips away before it heads for the target. Shadow and copy share the
    // curve: the shadow starts 0.14 lower and the two meet on landing.
    const std::vector<Vec3> curve{target->Position(), start - Vec3(1, 1, 0), start - Vec3(2.5f, 2.5f, 0)};
    const Tween flight = Tween::Sequence(copy);
    for (const Ref<GameObject>& object : {shadow, copy}) {
        flight.Insert(0, Tween::Path(object, curve, kSeconds, PathType::CubicBezier).Ease(Ease::InOutQuad))
            .Insert(0, Tween::Rotate(object, 0.f, kSeconds))
            .Insert(0, ScaleThrough(object, {{1.2f, kSeconds / 2}, {0.9f, kSeconds / 2}}));
    }
    // The clones go before the callback runs, so whatever it shows isn't covered by them. The
    // action is captured by value, because the caller's reference may be gone 0.6 s later.
    flight.OnComplete(SelfContained([=] {
        shadow->Destroy();
        copy->Destroy();
        callBack();
        ParentBounce(target);
        SparksOver(target, "Rewards/FX_GetObject", target);
    }));
}

// Works in local coordinates and dereferences the object straight away, so it must exist. Only the
// height of endPos is used; x and z stay at startPos.
Tween EffectMgr::PropJumpOut(const Ref<GameObject>& go, Vec3 startPos, Vec3 endPos, Vec3 initSize, Action<> callback) {
    constexpr float kRise = 100;
    go->SetLocalPosition(startPos);
    go->SetLocalScale(initSize);
    return Tween::Sequence(go)
        .Append(Tween::LocalMoveY(go, startPos.y + kRise, 0.3f).Ease(Ease::OutQuart))
        .Append(Tween::LocalMoveY(go, endPos.y, 0.6f).Ease(Ease::OutBounce))
        .Insert(0, Tween::Scale(go, 1, 0.9f).OnComplete(std::move(callback)));
}

// The start position only shapes the curve and doesn't move the target, which should already stand
// there. From (0, 0) to (6, 6) the control points are (3, 0) and (4, 3): the object sets off
// level, then climbs.
Tween EffectMgr::FlyOutTo(const Ref<GameObject>& target, Vec3 startPos, Vec3 endPos) {
    const Vec3 first(Lerp(startPos.x, endPos.x, 0.5f), startPos.y, endPos.z);
    const Vec3 second(Lerp(startPos.x, endPos.x, 2 / 3.f), Lerp(startPos.y, endPos.y, 0.5f), endPos.z);
    return FlyOut(target, {endPos, first, second}, 1, {1.1f, 0.9f}, {0.95f, 1.05f}, {});
}

Tween EffectMgr::FlyOutToForSprite(const Ref<GameObject>& target, Vec3 startPos, Vec3 endPos, Action<> callBack) {
    // Both control points sit at x = 0, so the curve is drawn towards the vertical centre line
    // whatever side it starts on. The scales are the same kind of squash and stretch around a
    // resting size of 72 instead of 1.
    const Vec3 first(0, startPos.y, endPos.z);
    const Vec3 second(0, Lerp(startPos.y, endPos.y, 0.5f), endPos.z);
    return FlyOut(target, {endPos, first, second}, 72, {82, 62}, {67, 78}, std::move(callBack));
}

void EffectMgr::PopViewEffect(const Ref<GameObject>& view) {
    if (!view) {
        return;
    }
    view->SetLocalScale(0.f);
    Tween::Scale(view, 1, kViewSeconds).Ease(Ease::OutBack);
    // The fade is optional: a view without a CanvasGroup only grows.
    if (const Ref<CanvasGroup> group = view->Get<CanvasGroup>()) {
        group->Alpha = 0;
        Tween::Fade(group, 1, kViewFadeSeconds);
    }
}

void EffectMgr::CloseViewEffect(const Ref<GameObject>& view, Action<> action) {
    if (!view) {
        return action();
    }
    Tween::Sequence(view)
        .Append(Tween::Scale(view, 0, kViewSeconds).Ease(Ease::InBack))
        .Insert(kViewSeconds - kViewFadeSeconds, Tween::Fade(view->Get<CanvasGroup>(), 0, kViewFadeSeconds))
        .OnComplete(std::move(action));
}

}  // namespace Game
