#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

/// A list of callbacks. It runs on a snapshot, so a listener may change, clear, re-enter or even free it.
template <class... Args>
class Event {
public:
    using Listener = Action<Args...>;

    void Add(Listener listener) {
        if (listener) {
            _listeners.push_back(std::move(listener));
        }
    }
    /// Removes the newest listener that equals this one.
    void Remove(const Listener& listener) {
        const auto found = std::find(_listeners.rbegin(), _listeners.rend(), listener);
        if (found != _listeners.rend()) {
            _listeners.erase(std::next(found).base());
        }
    }
    void RemoveOwnedBy(const Trackable& owner) {
        std::erase_if(_listeners, [&](const Listener& listener) { return listener.IsOwnedBy(owner); });
    }
    void Clear() { _listeners.clear(); }

    void operator+=(Listener listener) { Add(std::move(listener)); }
    void operator-=(const Listener& listener) { Remove(listener); }

    bool Contains(const Listener& listener) const {
        return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
    }
    bool IsEmpty() const { return _listeners.empty(); }
    int Count() const { return static_cast<int>(_listeners.size()); }

    void Run(Args... args) const {
        const std::vector<Listener> snapshot = _listeners;
        for (const Listener& listener : snapshot) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace Engine
