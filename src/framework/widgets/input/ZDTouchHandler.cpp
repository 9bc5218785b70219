/*
 * Routes the touches of a frame to the handler's virtual callbacks and remembers which fingers it
 * follows. UpdateInput passes touches to Deliver, which keeps a new finger in _touches, by finger
 * id, only if OnTouchBegan accepts it. Later phases reach the callbacks only for a finger found
 * there, so a refused one stays silent until it begins again.
 */
#include "framework/widgets/input/ZDTouchHandler.h"

#include <utility>

#include "engine/ui/events/EventSystem.h"

namespace Zendal3D {

void ZDTouchHandler::UpdateInput() {
    const EventSystem* eventSystem = EventSystem::Current();
    if (!eventSystem) {
        return;
    }
    if (Input::Touches().empty()) {
        CancelAllTouches();
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase != TouchPhase::Stationary &&
            !(SwallowTouch && eventSystem->IsPointerOverGameObject(touch.FingerId))) {
            Deliver(touch);
        }
    }
}

void ZDTouchHandler::Deliver(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began) {
        if (const auto begun = std::make_shared<ZDTouch>(touch, false); OnTouchBegan(begun)) {
            BeginTouch(begun);
        }
        return;
    }
    const ZDTouchPtr followed = GetTouch(touch);
    if (!followed) {
        return;
    }
    followed->UpdateTouch(touch);
    if (touch.Phase == TouchPhase::Moved) {
        OnTouchMoved(followed);
        return;
    }
    if (touch.Phase == TouchPhase::Ended) {
        OnTouchEnded(followed);
    } else {
        // UpdateInput filters out Stationary, so what is left here counts as a cancel.
        onTouchCancelled(followed);
    }
    // Forgotten only after the callback, so GetTouch still finds the finger during it.
    EndTouch(followed);
}

void ZDTouchHandler::BeginTouch(const ZDTouchPtr& touch) {
    if (touch && touch->IsMouse) {
        _mouseTouch = touch;
    } else if (touch && touch->FingerId()) {
        _touches[*touch->FingerId()] = touch;
    }
}

ZDTouchPtr ZDTouchHandler::GetTouch(const Touch& touch) const {
    const auto found = _touches.find(touch.FingerId);
    return found != _touches.end() ? found->second : nullptr;
}

void ZDTouchHandler::EndTouch(const ZDTouchPtr& touch) {
    if (touch && touch->IsMouse) {
        _mouseTouch = nullptr;
    } else if (touch && touch->FingerId()) {
        _touches.erase(*touch->FingerId());
    }
}

void ZDTouchHandler::CancelAllTouches() {
    // The map is emptied before the callbacks run, so one that calls BeginTouch or EndTouch cannot
    // disturb this loop.
    for (const auto& [fingerId, touch] : std::exchange(_touches, {})) {
        onTouchCancelled(touch);
    }
}

}  // namespace Zendal3D
