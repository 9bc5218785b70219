#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades everything below it, in a canvas or in the world, and can let touches pass through it or switch its controls
/// off.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    /// The product of the alphas of the groups on and above an object.
    static float AlphaAt(const GameObject& node);
    static bool IsInteractableAt(const GameObject& node);
    static bool BlocksRaycastsAt(const GameObject& node);

    void Expose(Fields& fields) override;
};

}  // namespace Engine
