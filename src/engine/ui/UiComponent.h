#pragma once

#include "engine/Core.h"

namespace Engine {

/// The first enabled component of a class or interface on an object. Walks of the tree use it, as it takes no `Ref`.
template <class T>
T* EnabledOn(const GameObject& node) {
    for (const auto& component : node.ComponentList()) {
        if (T* found = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

/// A component that lives on a rectangle.
class UiComponent : public Component {
public:
    /// The object's rectangle, which is added when it has none.
    RectTransform& GetRectTransform() const {
        // Held, so that a destroyed component can still be asked for it.
        if (_rect.GetLifeline().IsEmpty()) {
            _rect = RectOf(Node());
        }
        return *_rect;
    }

    static RectTransform& RectOf(GameObject& node) {
        return node.GetRectTransform() ? *node.GetRectTransform() : *node.Add<RectTransform>();
    }

protected:
    void Awake() override { GetRectTransform(); }

private:
    mutable Ref<RectTransform> _rect;
};

}  // namespace Engine
