/*
 * Merges the settings of the enabled groups from an object up to the top of its tree, with one
 * multiplying walk for both the opacity and the two flags.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UiComponent.h"

namespace Engine {
namespace {

/// Multiplies one field over the groups on and above an object.
template <class T>
T Combined(const GameObject& node, T CanvasGroup::* field) {
    // With no enabled group this stays 1, so opaque or true.
    T value{1};
    for (const GameObject* at = &node; at; at = at->Parent()) {
        if (const CanvasGroup* group = EnabledOn<CanvasGroup>(*at)) {
            // Alphas 0.5 and 0.5 give 0.25; for flags one false makes the product false.
            value = static_cast<T>(value * (group->*field));
        }
    }
    return value;
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& node) {
    return Combined(node, &CanvasGroup::Alpha);
}

bool CanvasGroup::IsInteractableAt(const GameObject& node) {
    return Combined(node, &CanvasGroup::Interactable);
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& node) {
    return Combined(node, &CanvasGroup::BlocksRaycasts);
}

void CanvasGroup::Expose(Fields& fields) {
    fields("alpha", Alpha);
    fields("interactable", Interactable);
    fields("blocks", BlocksRaycasts);
}

}  // namespace Engine
