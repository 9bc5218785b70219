#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Routine;
struct RunningRoutine;

/// What a suspended routine waits for. Each lasts at least until the next time its phase of the frame comes round.
struct RoutineWait {
    enum class Kind { Frame, EndOfFrame, FixedStep, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

inline RoutineWait NextFrame() {
    return {RoutineWait::Kind::Frame};
}
inline RoutineWait EndOfFrame() {
    return {RoutineWait::Kind::EndOfFrame};
}
inline RoutineWait FixedStep() {
    return {RoutineWait::Kind::FixedStep};
}
inline RoutineWait Seconds(float seconds) {
    return {RoutineWait::Kind::GameTime, seconds};
}
inline RoutineWait RealSeconds(float seconds) {
    return {RoutineWait::Kind::RealTime, seconds};
}
/// Goes on at once if the condition already holds. It may capture by reference, as it ends with the routine.
inline RoutineWait Until(std::function<bool()> condition) {
    return {RoutineWait::Kind::Condition, 0, std::move(condition)};
}

/// A step-wise routine. It does nothing until a component starts it or another routine awaits it. It can `co_await`
/// the waits above, another `Routine`, and anything with an `IsDone()`: a load, a request, a `RoutineHandle`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Frame callee;
        std::exception_ptr failure;

        struct Suspension {
            promise_type& promise;
            bool ready = false;

            bool await_ready() const { return ready; }
            void await_suspend(Frame) const {}
            void await_resume() const {
                if (promise.failure) {
                    std::rethrow_exception(std::exchange(promise.failure, nullptr));
                }
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Suspension await_transform(RoutineWait next) {
            wait = std::move(next);
            return {*this, wait.condition && wait.condition()};
        }
        Suspension await_transform(Routine routine) {
            callee = routine.Release();
            return {*this, !callee};
        }
        template <class Operation>
            requires requires(const Operation& operation) { operation.IsDone(); }
        Suspension await_transform(Operation operation) {
            return await_transform(Until([operation] { return operation.IsDone(); }));
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(other.Release()) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) {
            _frame.destroy();
        }
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : _frame(frame) {}
    Frame Release() { return std::exchange(_frame, nullptr); }

    Frame _frame;
};

/// A started routine. True while it runs; stopping one that is over does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    bool IsDone() const;
    explicit operator bool() const { return !IsDone(); }
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _running;
};

}  // namespace Engine
