#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

/// A control that takes presses and clicks, unless it or a canvas group above it is switched off.
class Selectable : public UiComponent, public IPointerDownHandler, public IPointerClickHandler {
public:
    bool Interactable = true;

    bool IsInteractable() const { return Interactable && CanvasGroup::IsInteractableAt(Node()); }

    /// Takes the press, so that nothing behind the control does.
    void OnPointerDown(const PointerEventData&) override {}

    void OnPointerClick(const PointerEventData&) final {
        if (IsInteractable()) {
            OnClicked();
        }
    }

    void Expose(Fields& fields) override { fields("interactable", Interactable); }

protected:
    virtual void OnClicked() = 0;
};

}  // namespace Engine
