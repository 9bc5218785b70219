/*
 * Carries a component through waking, running and leaving. Each of these steps sets its flag
 * before it calls a hook, so a hook that leads back here finds the new state and does not repeat
 * the step. Hooks go through Call, which logs a std::exception instead of letting it end the
 * caller's work.
 */
#include "engine/scene/Component.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineScheduler.h"

namespace Engine {

std::string Component::Describe() const {
    return fmt::format("{} on {}", TypeName(typeid(*this)), Node().Path());
}

void Component::Enable(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::DestroyNow() {
    if (_leaving) {
        return;
    }
    TakeLeave();
    if (IsDestroyed()) {
        return;  // A hook destroyed the whole object.
    }
    GameObject& node = Node();
    if (node._rect == this) {
        node._rect = nullptr;
    }
    const auto place = std::ranges::find(node._components, this, &std::unique_ptr<Component>::get);
    // Moves the component out before its slot is erased; erasing a slot that still owned it would
    // delete `this` inside its own method.
    Global<Graveyard>().Bury(std::move(*place));
    node._components.erase(place);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_leaving || !Node().IsActive()) {
        return {};
    }
    // Set before the start, because the first step runs inside it and may call StopAllRoutines,
    // which does nothing without this flag.
    _hasRoutines = true;
    return Global<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) {
        Global<RoutineScheduler>().StopAllOf(*this);
    }
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& exception) {
        Log::Exception(exception, Describe());
    }
}

void Component::Notify(void (Component::*hook)()) {
    if (_awake && !_leaving) {
        Call(hook);
    }
}

void Component::Wake() {
    if (!_awake && !_leaving && Node().IsActive()) {
        _awake = true;
        Call(&Component::Awake);
    }
}

void Component::RefreshRunning() {
    const bool shouldRun = _awake && _enabled && !_leaving && Node().IsActive();
    if (std::exchange(_running, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        Global<FrameLoop>().Enlist(*this);
    }
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::TakeLeave() {
    if (std::exchange(_leaving, true)) {
        return;
    }
    StopAllRoutines();
    // With `_leaving` set this can only switch off, so a running component gets OnDisable before
    // OnDestroy.
    RefreshRunning();
    if (_awake) {
        Call(&Component::OnDestroy);
    }
}

}  // namespace Engine
