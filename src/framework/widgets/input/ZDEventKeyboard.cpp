/*
 * Keeps listeners in the order they were added and offers each back press from the end of the list
 * until one consumes it.
 */
#include "framework/widgets/input/ZDEventKeyboard.h"

#include <algorithm>
#include <ranges>

#include "engine/input/Input.h"

namespace Zendal3D {

bool ZDEventKeyboard::Holds(const IKeyboardEvent* listener) const {
    return std::ranges::find(_listeners, listener, &Listener::handler) != _listeners.end();
}

void ZDEventKeyboard::AddListener(IKeyboardEvent* listener) {
    // Destroyed listeners go first, since a new one may be given the same address and would then
    // pass for already added.
    std::erase_if(_listeners, [](const Listener& old) { return !old.owner; });
    if (listener && !Holds(listener)) {
        // The cast throws if the listener is not a component.
        _listeners.push_back({listener, &dynamic_cast<Component&>(*listener)});
    }
}

void ZDEventKeyboard::RemoveListener(IKeyboardEvent* listener) {
    std::erase_if(_listeners, [&](const Listener& old) { return old.handler == listener; });
}

void ZDEventKeyboard::TryRemoveListener(IKeyboardEvent* listener) {
    if (IsValid()) {
        Instance().RemoveListener(listener);
    }
}

void ZDEventKeyboard::Update() {
    if (!Input::BackPressed()) {
        return;
    }
    // Handlers may add or remove listeners while they run, so the loop goes over a copy. The
    // checks below skip those destroyed or removed meanwhile; those added wait for the next press.
    const std::vector<Listener> listeners = _listeners;
    for (const auto& [handler, owner] : listeners | std::views::reverse) {
        if (owner && Holds(handler) && handler->OnKeyBackClicked()) {
            return;
        }
    }
}

}  // namespace Zendal3D
