/*
 * Looks up children by name, binds their buttons, switches them on and off, and builds the tweens
 * that move objects. The lookups yield null when something is missing, and the helpers that take a
 * reference test it before use. The two explosion tweens take an object directly, put it in its
 * starting pose at once, and return a sequence built from keys counted in frames.
 */
#include "framework/widgets/MonoHelper.h"

#include "framework/widgets/behaviours/PopTweens.h"
#include "framework/widgets/buttons/ButtonManager.h"

namespace Zendal3D::MonoHelper {
namespace {

// Seconds in one frame, so 3 frames last 0.05 s.
constexpr float kFrame = 1.0f / 60;

/// A value and the frame at which it is reached.
struct Key {
    float frame;
    float value;
};

void SetChildrenActive(const Ref<GameObject>& root, bool active) {
    // A missing root counts as no children. The test comes before the decrement, so three children
    // are visited as 2, 1, 0. Only direct children are switched.
    for (int i = root ? root->ChildCount() : 0; i-- > 0;) {
        SetObjectActive(root->ChildAt(i), active);
    }
}

// Keys must be in ascending frame order, since each step starts at the frame of the key before it
// and lasts for the difference. For keys at 4 and 11, the second step starts at 4/60 s and lasts
// 7/60 s. Inserting at absolute times lets several tracks run side by side in one sequence.
void InsertTrack(const Tween& sequence, std::span<const Key> keys, const std::function<Tween(float, float)>& step) {
    float from = 0;
    for (const auto& [frame, value] : keys) {
        sequence.Insert(from * kFrame, step(value, (frame - from) * kFrame).Ease(Ease::InOutSine));
        from = frame;
    }
}

}  // namespace

void SetObjectActive(const Ref<GameObject>& node, bool value) {
    if (node) {
        node->SetActive(value);
    }
}

MaterialPtr TryGetMaterial(const Ref<GameObject>& root, std::string_view name) {
    const Ref<Image> image = TryGetComponent<Image>(root, name);
    return image ? image->GetMaterial() : nullptr;
}

void TryBindBtnEvent(const Ref<GameObject>& root, std::string_view name, Action<> action) {
    ButtonHelper::AddListener(TryGetGameObject(root, name), std::move(action));
}

Ref<ZDButton> TryBindZDBtnEvent(const Ref<GameObject>& root, std::string_view name, Action<> action) {
    const Ref<ZDButton> button = TryGetComponent<ZDButton>(root, name);
    ButtonManager::AddListener(button, std::move(action));
    // Null when the child or its ZDButton is missing, so callers must test it.
    return button;
}

void ShowAction(const Ref<GameObject>& root, Action<> callback) {
    // Without a root there is no tween, and the callback is dropped rather than run.
    if (root) {
        PopTweens::In(*root).OnComplete(std::move(callback));
    }
}

void HiddenAction(const Ref<GameObject>& root, Action<> callback) {
    if (root) {
        PopTweens::Out(*root).OnComplete(std::move(callback));
    }
}

void DestoryAllChild(const Ref<GameObject>& root) {
    if (root) {
        root->DestroyChildren();
    }
}

void HideAllChild(const Ref<GameObject>& root) {
    SetChildrenActive(root, false);
}

void ShowAllChild(const Ref<GameObject>& root) {
    SetChildrenActive(root, true);
}

void SetSortLayer(const Ref<GameObject>& node, std::string_view layerName, int orderId) {
    if (node) {
        const Ref<SortingGroup> group = node->GetOrAdd<SortingGroup>();
        group->SetSortingLayerName(layerName);
        group->SetSortingOrder(orderId);
    }
}

Tween PlayElementExplodeAction(GameObject& node) {
    node.SetLocalRotation(ElementRotations[0]);
    node.SetLocalScale(ElementScales[0]);
    const Tween wobble = Tween::Sequence();
    // Seven keys give six steps, because each step runs from one key to the next. The first goes
    // from frame 0 to 3, so it turns to -2 degrees in 0.05 s. The three key arrays must keep the
    // same length, as one index reads them all.
    for (size_t i = 0; i + 1 < ElementFrameTimes.size(); ++i) {
        const float seconds = (ElementFrameTimes[i + 1] - ElementFrameTimes[i]) * kFrame;
        wobble.Append(Tween::Rotate(node, ElementRotations[i + 1], seconds).Ease(Ease::InOutSine));
        // Joined, not appended, so that the scale changes during the turn and not after it.
        wobble.Join(Tween::Scale(node, ElementScales[i + 1], seconds).Ease(Ease::InOutSine));
    }
    return wobble;
}

Tween PlayElementExplodeJump(GameObject& node) {
    // The height at which the hop starts and ends. The peaks rise 0.08, 0.021 and 0.009 above it,
    // so each bounce is lower than the last.
    constexpr float kRest = -0.44f;
    constexpr Key kHeights[] = {{5, -0.36f}, {10, kRest}, {14, -0.419f}, {17, kRest}, {21, -0.431f}, {24, kRest}};
    constexpr Key kTurns[] = {{4, -2}, {11, 1}, {18, -0.5f}, {25, 0.3f}, {32, -0.1f}, {39, 0}};
    node.SetLocalRotation(0);
    // Also sets x and z to 0, so an offset that the object had on those axes is lost.
    node.SetLocalPosition(Vec3(0, kRest, 0));
    const Tween hop = Tween::Sequence();
    InsertTrack(hop, kHeights, [&](float y, float seconds) { return Tween::LocalMoveY(node, y, seconds); });
    // The heights end at frame 24 and the turns at frame 39, so the whole sequence lasts 0.65 s.
    // InsertTrack calls the lambda only while it runs, so the captured reference is not kept by
    // it.
    InsertTrack(hop, kTurns, [&](float angle, float seconds) { return Tween::Rotate(node, angle, seconds); });
    return hop;
}

}  // namespace Zendal3D::MonoHelper
