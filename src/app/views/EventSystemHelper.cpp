/*
 * Switches the scene's event system off and on under a count of locks, with a deadline kept by a
 * coroutine. The first lock starts DelayResume, which waits frame by frame; the last unlock, or
 * the deadline, ends in Unlock, which clears the count. The static calls act on the helper that
 * started last.
 */
#include "app/views/EventSystemHelper.h"

#include "engine/core/Time.h"
#include "engine/ui/events/EventSystem.h"

namespace Game {
namespace {

/// The time that the game has run, which stands still while it is paused and when the device's clock is changed: a lock
/// that outlasts a pause is not a lock that hangs.
int64_t RunMilliseconds() {
    constexpr double kMillisecondsPerSecond = 1000;
    return static_cast<int64_t>(Engine::Time::RealNow() * kMillisecondsPerSecond);
}

struct CurrentHelper {
    Ref<EventSystemHelper> instance;
};

}  // namespace

Ref<EventSystemHelper> EventSystemHelper::Instance() {
    return Global<CurrentHelper>().instance;
}

void EventSystemHelper::Start() {
    Global<CurrentHelper>().instance = this;
    _eventSystem = EventSystem::Current();
}

void EventSystemHelper::SetTouchEnable(bool enabled, float timeout) {
    constexpr int64_t kMillisecondsPerSecond = 1000;
    const Ref<EventSystemHelper> helper = Instance();
    if (!helper) {
        return;
    }
    Log::Info("SetTouchEnable: {0}", enabled ? "True" : "False");
    if (enabled) {
        helper->ResumeEventSystem();
    } else {
        // The fraction is dropped before the multiplication: 2.9 gives 2000 milliseconds.
        helper->StopEventSystem(static_cast<int64_t>(timeout) * kMillisecondsPerSecond);
    }
}

void EventSystemHelper::TryStopTouchEnable(int64_t timeout) {
    if (const Ref<EventSystemHelper> helper = Instance()) {
        Log::Info("TryStopTouchEnable: false");
        helper->TryStopEventSystem(timeout);
    }
}

void EventSystemHelper::StopEventSystem(int64_t timeout) {
    if (_ref > 0) {
        // A nested lock only raises the count; its own timeout is ignored and the first deadline
        // stands.
        ++_ref;
    } else {
        TryStopEventSystem(timeout);
    }
}

void EventSystemHelper::TryStopEventSystem(int64_t timeout) {
    SetEventSystemEnable(false);
    _forceResumeTime = RunMilliseconds() + timeout;
    if (_ref <= 0) {
        _ref = 1;
        // Stops a watch left from an earlier lock, so that only one runs.
        _delayResume.Stop();
        _delayResume = StartRoutine(DelayResume());
    }
}

void EventSystemHelper::ResumeEventSystem() {
    // An unlock too many would take the count below zero; Unlock sets it back to 0.
    if (--_ref <= 0) {
        Unlock();
    }
}

void EventSystemHelper::Unlock() {
    _ref = 0;
    SetEventSystemEnable(true);
    _forceResumeTime = 0;
}

bool EventSystemHelper::IsEventSystemEnable() const {
    return _eventSystem && _eventSystem->IsEnabled();
}

void EventSystemHelper::SetEventSystemEnable(bool enabled) {
    if (_eventSystem) {
        _eventSystem->Enable(enabled);
    }
}

bool EventSystemHelper::ForceResume() const {
    return RunMilliseconds() > _forceResumeTime;
}

Routine EventSystemHelper::DelayResume() {
    while (!ForceResume()) {
        co_await NextFrame();
    }
    // Input already on means the locks were given back in time.
    if (!IsEventSystemEnable()) {
        Unlock();
        Log::Error("DelayResume TimeOut!!!!");
    }
}

}  // namespace Game
