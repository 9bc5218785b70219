#pragma once

#include "framework/Prelude.h"

namespace Game {

/// A stack of objects that refuses one that it holds already.
class SafeStack {
public:
    int Count() const { return static_cast<int>(_pool.size()); }
    void Clear() { _pool.clear(); }

    void Push(const Ref<GameObject>& object) {
        if (!object) {
            Log::Error("Push null Find bug!!");
        } else if (std::ranges::count(_pool, object) > 0) {
            Log::Error("Push Exist gid = {0} Find bug!!", object->Path());
        } else {
            _pool.push_back(object);
        }
    }

    /// Empty when the stack is.
    Ref<GameObject> Pop() {
        Ref<GameObject> top;
        if (!_pool.empty()) {
            top = std::move(_pool.back());
            _pool.pop_back();
        }
        return top;
    }

private:
    std::vector<Ref<GameObject>> _pool;
};

}  // namespace Game
