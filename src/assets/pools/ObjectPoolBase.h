#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Game {

/// A bounded stack of idle objects. What is handed out belongs to the caller until it is recycled.
template <class T, class... Params>
class ObjectPoolBase {
public:
    /// Any of these may be left empty.
    struct Callbacks {
        std::function<T(const Params&...)> NewObject;
        std::function<void(const T&, const Params&...)> Spawned;
        std::function<void(const T&)> Recycled;
        std::function<void(const T&)> Released;
    };

    ObjectPoolBase(int maxCount, Callbacks callbacks) : _maxCount(maxCount), _callbacks(std::move(callbacks)) {}

    int Count() const { return static_cast<int>(_instances.size()); }
    T CreateObject(const Params&... params) const {
        return _callbacks.NewObject ? _callbacks.NewObject(params...) : T();
    }

    /// The object that was recycled last, or a new one.
    T Spawn(const Params&... params) {
        const T object = _instances.empty() ? CreateObject(params...) : PopIdle();
        Notify(_callbacks.Spawned, object, params...);
        return object;
    }

    /// Keeps the object, once, or releases it when the pool is full.
    void Recycle(const T& object) {
        if (std::ranges::count(_instances, object) > 0) {
            return;
        }
        if (Count() < _maxCount) {
            _instances.push_back(object);
            Notify(_callbacks.Recycled, object);
        } else {
            Release(object);
        }
    }

    void Release(const T& object) const { Notify(_callbacks.Released, object); }

    /// Releases the idle objects and forgets the callbacks.
    void Dispose() {
        while (!_instances.empty()) {
            Release(PopIdle());
        }
        _callbacks = {};
    }

private:
    static void Notify(const auto& callback, const auto&... arguments) {
        if (callback) {
            callback(arguments...);
        }
    }

    T PopIdle() {
        T object = std::move(_instances.back());
        _instances.pop_back();
        return object;
    }

    int _maxCount;
    Callbacks _callbacks;
    std::vector<T> _instances;
};

}  // namespace Game
