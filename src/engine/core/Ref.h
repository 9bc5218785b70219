#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/Trackable.h"

namespace Engine {

namespace Detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}

/// The only stored reference to an object or component. It tests false once its target is destroyed, yet can still be
/// followed until the scene is unloaded; following an empty or freed one throws. `T` may be incomplete or an interface.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::derived_from<U, Trackable> && std::convertible_to<U*, T*>
    Ref(U* target) : _lifeline(target ? target->GetLifeline() : Lifeline()), _target(target) {}

    template <class U>
        requires std::derived_from<U, Trackable> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _lifeline(other._lifeline), _target(other.Readable()) {}

    explicit operator bool() const { return _lifeline.IsAlive(); }

    /// The target while it lives, else null.
    T* Get() const { return _lifeline.IsAlive() ? _target : nullptr; }

    T* operator->() const {
        if (!_lifeline.IsReadable()) [[unlikely]] {
            Detail::ThrowEmptyRef(typeid(T*));
        }
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`, or an empty reference if it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        if ((cast._target = dynamic_cast<U*>(Readable()))) {
            cast._lifeline = _lifeline;
        }
        return cast;
    }

    const Lifeline& GetLifeline() const { return _lifeline; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _lifeline == other._lifeline;
    }
    bool operator==(const T* other) const { return other ? Readable() == other : !_lifeline.IsAlive(); }

private:
    template <class U>
    friend class Ref;

    T* Readable() const { return _lifeline.IsReadable() ? _target : nullptr; }

    Lifeline _lifeline;
    T* _target = nullptr;
};

}  // namespace Engine
