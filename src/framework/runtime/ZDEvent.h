/*
 * Wraps Event so that a callback added twice still runs once per post; the check sits in
 * AddListener, and the other calls pass straight through.
 */
#pragma once

#include <utility>

#include "framework/Prelude.h"

namespace Zendal3D {

/// A list of callbacks that holds each of them once.
template <class... Args>
class ZDEvent {
public:
    void AddListener(Action<Args...> listener) {
        if (!Contains(listener)) {
            _event.Add(std::move(listener));
        }
    }
    void RemoveListener(const Action<Args...>& listener) { _event.Remove(listener); }
    void RemoveOwnedBy(const Trackable& owner) { _event.RemoveOwnedBy(owner); }
    void Clear() { _event.Clear(); }

    bool Contains(const Action<Args...>& listener) const { return _event.Contains(listener); }
    bool IsEmpty() const { return _event.IsEmpty(); }
    // Args may be a reference, as in `const std::any&`; the move then leaves the caller's object
    // unchanged, because it is const.
    void Run(Args... args) const { _event.Run(std::move(args)...); }

private:
    Event<Args...> _event;
};

}  // namespace Zendal3D
