/*
 * Decides in each LateUpdate whether the object's enabled renderer lies in the view of some camera
 * that sees its layer, and tells the object's components only when the answer changes.
 */
#include "engine/render/VisibilityNotifier.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine {

void VisibilityNotifier::LateUpdate() {
    const Ref<Renderer> renderer = Get<Renderer>();
    const auto sees = [&](const Ref<Camera>& camera) {
        const Rect bounds = Node().LocalToWorld().Bounds(renderer->LocalBounds());
        const Rect view = camera->WorldRect();
        return camera->SeesLayer(Node().Layer) && (view.Overlaps(bounds) || view.Contains(bounds.min));
    };
    SetVisible(renderer && renderer->IsEnabled() && std::ranges::any_of(Camera::All(), sees));
}

void VisibilityNotifier::SetVisible(bool isVisible) {
    if (std::exchange(_isVisible, isVisible) == isVisible) {
        return;
    }
    // A hook may destroy components that come later in this list, so each reference is tested just
    // before its call.
    for (const Ref<Component>& component : Node().GetAll<Component>()) {
        if (component) {
            isVisible ? component->OnBecameVisible() : component->OnBecameInvisible();
        }
    }
}

}  // namespace Engine
