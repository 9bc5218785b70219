#pragma once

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

/// The wobble and the hop of a board element beside an explosion.
Tween PlayElementExplodeAction(GameObject& node);
Tween PlayElementExplodeJump(GameObject& node);

}  // namespace Zendal3D::MonoHelper
