#pragma once

#include <array>

#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Zendal3D::MonoHelper {

// Small things that views do to objects. All of them pass over a missing root, child or component.

void SetObjectActive(const Ref<GameObject>& node, bool value);

template <class T = GameObject>
Ref<T> TryGetComponent(const Ref<GameObject>& root, std::string_view name) {
    return root ? root->Find<T>(name) : nullptr;
}

inline Ref<GameObject> TryGetGameObject(const Ref<GameObject>& root, std::string_view name) {
    return TryGetComponent(root, name);
}

inline Ref<Animation> TryGetAnimation(const Ref<GameObject>& root, std::string_view name) {
    return TryGetComponent<Animation>(root, name);
}

/// The material of the child's image.
MaterialPtr TryGetMaterial(const Ref<GameObject>& root, std::string_view name);
/// Binds a plain button.
void TryBindBtnEvent(const Ref<GameObject>& root, std::string_view name, Action<> action);
/// Binds a ZDButton behind the shared double-click guard.
Ref<ZDButton> TryBindZDBtnEvent(const Ref<GameObject>& root, std::string_view name, Action<> action);

/// Pops an object in or out, and then calls back.
void ShowAction(const Ref<GameObject>& root, Action<> callback = {});
void HiddenAction(const Ref<GameObject>& root, Action<> callback = {});

void DestoryAllChild(const Ref<GameObject>& root);
void HideAllChild(const Ref<GameObject>& root);
void ShowAllChild(const Ref<GameObject>& root);
/// Through a sorting group, which is added when missing.
void SetSortLayer(const Ref<GameObject>& node, std::string_view layerName, int orderId);

/// The keys of the wobble beside an explosion: the frame of each (60 a second), the turn about z in degrees and the
/// scale reached there.
inline constexpr std::array<float, 7> ElementFrameTimes = {0, 3, 10, 17, 24, 31, 38};
inline constexpr std::array<float, 7> ElementRotations = {0, -2, 1, -0.5f, 0.3f, -0.1f, 0};
inline const std::array<Vec3, 7> ElementScales = {Vec3(1, 1, 1),         Vec3(1.08f, 0.92f, 1), Vec3(0.96f, 1.04f, 1),
                                                  Vec3(1.02f, 0.98f, 1), Vec3(0.99f, 1.01f, 1), Vec3(1, 1, 1),
                                                  Vec3(1, 1, 1)};

/// The wobble and the hop of a board element beside an explosion.
Tween PlayElementExplodeAction(GameObject& node);
Tween PlayElementExplodeJump(GameObject& node);

}  // namespace Zendal3D::MonoHelper
