/*
 * Compares the device's second with the last one seen on each update, and on a later one runs the
 * tick: the world clock, the listeners, then the day change. Delayed callbacks wait in a map
 * ordered by their second, so only its first entry needs checking.
 */
#include "app/time/SecClock.h"

#include "app/data/DataConstant.h"
#include "app/time/TimeUtil.h"
#include "app/time/WorldClock.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

void SecClock::RemoveListener(const Action<>& listener) {
    if (IsValid()) {
        Instance()._onClock.Remove(listener);
    }
}

void SecClock::RemoveDelayListener(int64_t time, const Action<>& listener) {
    // Indexing creates an entry where there was none; the erase below takes it out again.
    Event<>& listeners = _delayListeners[time];
    listeners.Remove(listener);
    if (listeners.IsEmpty()) {
        _delayListeners.erase(time);
    }
}

void SecClock::Update() {
    const int64_t now = TimeUtil::Now();
    if (_lastTime == 0) {
        _lastTime = now;
        _tomorrow = TimeUtil::Tomorrow();
        return;
    }
    if (now > _lastTime) {
        Tick(now);
    }
    if (!_delayListeners.empty() && _delayListeners.begin()->first <= now) {
        // Taken out of the map before it runs, so a callback can add or remove delayed listeners
        // without touching the event being run.
        _delayListeners.extract(_delayListeners.begin()).mapped().Run();
    }
}

void SecClock::Tick(int64_t now) {
    _lastTime = now;
    WorldClock::Raise();
    _onClock.Run();
    if (now >= _tomorrow) {
        _tomorrow = TimeUtil::Tomorrow();
        ZDEventCenter::Instance().PostEvent(DataConstant::ANewDay);
    }
}

}  // namespace Game
