#pragma once

#include <map>

#include "framework/runtime/Singleton.h"

namespace Game {

/// Ticks once in each second of the device's clock, for countdowns, and posts "New_Day" at local midnight.
class SecClock final : public Component, public PersistentSingleton<SecClock> {
public:
    static void AddListener(Action<> listener) { Instance()._onClock.Add(std::move(listener)); }
    /// Makes no clock where there is none.
    static void RemoveListener(const Action<>& listener);

    /// Calls back once that Unix second has come. Overdue seconds are served one to a frame.
    void AddDelayListener(int64_t time, Action<> listener) { _delayListeners[time].Add(std::move(listener)); }
    void RemoveDelayListener(int64_t time, const Action<>& listener);

private:
    void Update() override;
    void Tick(int64_t now);

    Event<> _onClock;
    std::map<int64_t, Event<>> _delayListeners;
    int64_t _lastTime = 0;
    int64_t _tomorrow = 0;
};

}  // namespace Game
