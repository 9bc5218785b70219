#pragma once

#include <array>
#include <bit>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"

namespace Engine {

namespace Detail {
/// What makes two bound methods the same callback. All zero for a lambda, which equals only its own copies.
struct MethodId {
    const void* object = nullptr;
    std::array<uintptr_t, 2> method{};
    bool operator==(const MethodId&) const = default;
};

template <class F, class... Args>
concept CallableWithOrWithout = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;
}  // namespace Detail

/// What `Bind` gives: a function and its owner, not yet committed to a signature.
template <class F>
struct Binding {
    F function;
    Lifeline owner;
    Detail::MethodId id;
};

template <class Signature>
class Callback;

/// A stored function that never runs on freed memory. Calling one that is empty, or whose owner has been freed, does
/// nothing and gives `R{}`. The function may leave out all of the parameters.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <Detail::CallableWithOrWithout<Args...> F>
    Callback(Binding<F> binding) : _target(new TargetOf<F>(std::move(binding)), &Delete) {}

    /// A free function, or a lambda that captures nothing, needs no owner.
    template <class F>
        requires(std::is_empty_v<F> || std::is_pointer_v<F>) && Detail::CallableWithOrWithout<F, Args...>
    Callback(F function) : Callback(Binding<F>{function, {}, IdOf(function)}) {}

    explicit operator bool() const { return _target != nullptr; }

    R operator()(Args... args) const {
        // The copy keeps the function alive should it replace or clear this very callback.
        const std::shared_ptr<Target> target = _target;
        if (!target || !(target->owner.IsEmpty() || target->owner.IsReadable())) {
            return R();
        }
        return target->Invoke(std::forward<Args>(args)...);
    }

    bool IsOwnedBy(const Trackable& owner) const { return _target && _target->owner == owner.GetLifeline(); }

    bool operator==(const Callback& other) const {
        return _target == other._target || (_target && other._target && _target->id != Detail::MethodId() &&
                                            _target->id == other._target->id && _target->owner == other._target->owner);
    }

private:
    struct Target {
        Target(Lifeline owner, Detail::MethodId id) : owner(std::move(owner)), id(id) {}
        virtual ~Target() = default;
        virtual R Invoke(Args&&... args) = 0;

        Lifeline owner;
        Detail::MethodId id;
    };

    template <class F>
    struct TargetOf final : Target {
        explicit TargetOf(Binding<F>&& binding)
            : Target(std::move(binding.owner), binding.id), function(std::move(binding.function)) {}

        R Invoke([[maybe_unused]] Args&&... args) override {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                return static_cast<R>(function(std::forward<Args>(args)...));
            } else {
                return static_cast<R>(function());
            }
        }

        F function;
    };

    static void Delete(Target* target) { delete target; }

    template <class F>
    static Detail::MethodId IdOf(F function) {
        if constexpr (std::is_pointer_v<F>) {
            return {nullptr, {reinterpret_cast<uintptr_t>(function), 0}};
        } else {
            return {};
        }
    }

    std::shared_ptr<Target> _target;
};

template <class... Args>
using Action = Callback<void(Args...)>;

/// Ties a method or a lambda to its owner: `Bind(this, &View::OnPlay)`, `Bind(this, [this] { ... })`.
template <std::derived_from<Trackable> Owner, class F>
auto Bind(Owner* owner, F function) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        auto call = [owner, function]<class... Args>(Args&&... args) -> std::invoke_result_t<F, Owner*, Args...> {
            return (owner->*function)(std::forward<Args>(args)...);
        };
        const Detail::MethodId id{static_cast<const Trackable*>(owner),
                                  std::bit_cast<std::array<uintptr_t, 2>>(function)};
        return Binding<decltype(call)>{call, owner->GetLifeline(), id};
    } else {
        return Binding<F>{std::move(function), owner->GetLifeline(), {}};
    }
}

template <class Owner, class F>
auto Bind(const Ref<Owner>& owner, F function) {
    return Bind(&*owner, std::move(function));
}

/// A lambda that owns all that it captures (values, `Ref`s, callbacks, shared records), and so needs no owner.
template <class F>
Binding<F> SelfContained(F function) {
    return {std::move(function), {}, {}};
}

/// Runs a one-shot callback, emptying it first so that it may arm the next one.
template <class... Args, class... Values>
void RunOnce(Action<Args...>& callback, Values&&... values) {
    std::exchange(callback, nullptr)(std::forward<Values>(values)...);
}

}  // namespace Engine
