#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// One finger, as the handlers of pointer events see it. Positions are screen pixels.
struct PointerEventData {
    int PointerId = 0;
    Vec2 Position{};
    /// The movement since the last frame.
    Vec2 Delta{};
    Vec2 PressPosition{};
    /// The topmost graphic under the finger.
    Ref<GameObject> Hit;
    bool IsDragging = false;
};

/// Defines the interface through which a component receives one kind of pointer event. An event goes to the object
/// that was hit or else to its nearest ancestor that has such a component.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are names.
#define POINTER_HANDLER(Interface, Method)                          \
    class Interface {                                               \
    public:                                                         \
        virtual void Method(const PointerEventData& eventData) = 0; \
                                                                    \
    protected:                                                      \
        ~Interface() = default;                                     \
    }
// NOLINTEND(bugprone-macro-parentheses)

POINTER_HANDLER(IPointerDownHandler, OnPointerDown);
POINTER_HANDLER(IPointerUpHandler, OnPointerUp);
POINTER_HANDLER(IPointerClickHandler, OnPointerClick);
POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter);
POINTER_HANDLER(IPointerExitHandler, OnPointerExit);
POINTER_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag);
POINTER_HANDLER(IBeginDragHandler, OnBeginDrag);
POINTER_HANDLER(IDragHandler, OnDrag);
POINTER_HANDLER(IEndDragHandler, OnEndDrag);

#undef POINTER_HANDLER

}  // namespace Engine
