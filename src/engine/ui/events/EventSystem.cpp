/*
 * Follows each finger from press to release and sends the resulting events to the objects under
 * it. Each frame Update hands the touches to Process, which finds the topmost graphic, brings the
 * hover chain up to date and goes on to Press, Drag or Release. Press picks the targets, and the
 * later steps keep to them even when the finger has moved elsewhere. With several systems enabled,
 * only the one enabled last handles touches.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/Global.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// How far a finger moves, in pixels, before a press becomes a drag.
constexpr float kDragThreshold = 16;

struct EnabledSystems {
    std::vector<EventSystem*> all;
};

// Climbs from the node itself to the nearest active object with an enabled handler, so a disabled
// control lets its event pass to an ancestor. Answers null for a null node or when no object up to
// the root fits.
template <class Handler>
GameObject* FindHandler(GameObject* node) {
    while (node && !(node->IsActive() && EnabledOn<Handler>(*node))) {
        node = node->Parent();
    }
    return node;
}

// Calls each enabled component of this one node that has the interface, without climbing. The
// enabled test comes right before each call, so one handler can switch off the next. A null node
// is ignored, so callers may pass a target that was not found.
template <class Handler>
void Send(const Ref<GameObject>& node, void (Handler::*method)(const PointerEventData&), const PointerEventData& data) {
    if (!node) {
        return;
    }
    for (const auto& component : node->GetAll<Component>()) {
        if (auto* handler = dynamic_cast<Handler*>(&*component); handler && component->IsActiveAndEnabled()) {
            (handler->*method)(data);
        }
    }
}

GameObject* TopHit(Vec2 screenPoint) {
    const auto hits = EventSystem::RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().Get();
}

}  // namespace

EventSystem* EventSystem::Current() {
    const auto& systems = Global<EnabledSystems>().all;
    return systems.empty() ? nullptr : systems.back();
}

GraphicRaycaster::Hits EventSystem::RaycastAll(Vec2 screenPoint) {
    GraphicRaycaster::Hits hits;
    const auto& renderers = RenderQueue::Sorted();
    for (const auto& renderer : renderers | std::views::reverse) {
        const auto* canvas = dynamic_cast<const Canvas*>(&*renderer);
        // A nested canvas that does not sort itself is walked as part of the canvas around it;
        // casting it here too would list its graphics twice.
        if (!canvas || !canvas->SortsItself()) {
            continue;
        }
        if (const auto* raycaster = EnabledOn<GraphicRaycaster>(canvas->Node())) {
            std::ranges::move(raycaster->Raycast(screenPoint), std::back_inserter(hits));
        }
    }
    return hits;
}

GameObject* EventSystem::ClickTargetAt(Vec2 screenPoint) {
    return FindHandler<IPointerClickHandler>(TopHit(screenPoint));
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return (fingerId == kAnyFinger || touch.FingerId == fingerId) && TopHit(touch.Position);
    });
}

void EventSystem::OnEnable() {
    Global<EnabledSystems>().all.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Global<EnabledSystems>().all, this);
    // No control stays pressed or dragged behind a lock.
    for (const auto& pointer : std::exchange(_pointers, {})) {
        Release(*pointer, false);
    }
}

void EventSystem::Update() {
    for (const Touch& touch : Input::Touches()) {
        // Asked again for each touch, since a handler of the previous one may have disabled this
        // system or enabled another.
        if (Current() == this) {
            Process(touch);
        }
    }
}

void EventSystem::Process(const Touch& touch) {
    const auto known = std::ranges::find(_pointers, touch.FingerId, &Pointer::PointerId);
    std::shared_ptr<Pointer> pointer = known != _pointers.end() ? *known : nullptr;
    const bool began = touch.Phase == TouchPhase::Began;
    if (began) {
        std::erase(_pointers, pointer);
        pointer = _pointers.emplace_back(std::make_shared<Pointer>());
        pointer->PointerId = touch.FingerId;
        pointer->Position = pointer->PressPosition = touch.Position;
    } else if (!pointer || touch.Phase == TouchPhase::Stationary) {
        return;
    }
    pointer->Delta = touch.Position - std::exchange(pointer->Position, touch.Position);
    pointer->Hit = TopHit(touch.Position);
    Hover(*pointer, pointer->Hit.Get());

    if (began) {
        Press(*pointer);
    } else if (touch.Phase == TouchPhase::Moved) {
        Drag(*pointer);
    } else {
        std::erase(_pointers, pointer);
        Release(*pointer, touch.Phase == TouchPhase::Ended);
    }
}

void EventSystem::Press(Pointer& pointer) {
    GameObject* hit = pointer.Hit.Get();
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    pointer.clickTarget = FindHandler<IPointerClickHandler>(hit);
    // When nothing takes the down event, the click target counts as pressed, so Drag can still
    // compare it with the drag target and it still gets the up event.
    pointer.pressed = down ? down : pointer.clickTarget.Get();
    pointer.dragTarget = FindHandler<IDragHandler>(hit);
    Send(down, &IPointerDownHandler::OnPointerDown, pointer);
    Send(pointer.dragTarget, &IInitializePotentialDragHandler::OnInitializePotentialDrag, pointer);
}

void EventSystem::Drag(Pointer& pointer) {
    if (!pointer.dragTarget) {
        return;
    }
    if (!pointer.IsDragging) {
        // A move of (12, 9) is 15 pixels long and stays a press; 16 pixels start the drag. Once
        // begun, it goes on even if the finger returns to where it started.
        if (glm::distance(pointer.Position, pointer.PressPosition) < kDragThreshold) {
            return;
        }
        pointer.IsDragging = true;
        Send(pointer.dragTarget, &IBeginDragHandler::OnBeginDrag, pointer);
        // Scrolling a list lets go of the button in it.
        if (pointer.pressed != pointer.dragTarget) {
            pointer.clickTarget = nullptr;
            Send(std::exchange(pointer.pressed, nullptr), &IPointerUpHandler::OnPointerUp, pointer);
        }
    }
    Send(pointer.dragTarget, &IDragHandler::OnDrag, pointer);
}

// Sends up, click, end of drag and exit in that order. The targets are taken out of the pointer
// first, so a second release of the same pointer finds none left to notify.
void EventSystem::Release(Pointer& pointer, bool mayClick) {
    const Ref<GameObject> clickTarget = std::exchange(pointer.clickTarget, nullptr);
    const Ref<GameObject> dragTarget = std::exchange(pointer.dragTarget, nullptr);
    Send(std::exchange(pointer.pressed, nullptr), &IPointerUpHandler::OnPointerUp, pointer);
    // The finger must come up over the click handler it went down on, though it may be over a
    // different child of that object.
    if (mayClick && clickTarget.Get() == FindHandler<IPointerClickHandler>(pointer.Hit.Get())) {
        Send(clickTarget, &IPointerClickHandler::OnPointerClick, pointer);
    }
    if (pointer.IsDragging) {
        Send(dragTarget, &IEndDragHandler::OnEndDrag, pointer);
    }
    Hover(pointer, nullptr);
}

// Compares the old and new chains from the hit object up to the root. Moving between two buttons
// of one panel sends an exit to the first and an enter to the second, but nothing to the panel. A
// null target exits the whole chain.
void EventSystem::Hover(Pointer& pointer, GameObject* target) {
    std::vector<Ref<GameObject>> now;
    for (; target; target = target->Parent()) {
        now.emplace_back(target);
    }
    const auto before = std::exchange(pointer.hovered, now);
    for (const auto& node : before) {
        if (std::ranges::find(now, node) == now.end()) {
            Send(node, &IPointerExitHandler::OnPointerExit, pointer);
        }
    }
    for (const auto& node : now) {
        if (std::ranges::find(before, node) == before.end()) {
            Send(node, &IPointerEnterHandler::OnPointerEnter, pointer);
        }
    }
}

}  // namespace Engine
