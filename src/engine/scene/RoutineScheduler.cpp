/*
 * Drives each started routine as a stack of coroutine frames, innermost last. `Start` lists it and
 * takes its first step, `Resume` steps those due in a phase, and `Step` runs the innermost frame
 * until it meets a wait or the stack is empty. Stopping only sets `isOver`, since a routine may
 * stop itself while its frame is executing; `DropFinished` destroys the frames later.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

using Kind = RoutineWait::Kind;

struct RunningRoutine {
    Ref<Component> owner;
    /// The started routine, then each routine that the one before it awaits.
    std::vector<Routine::Frame> calls;
    int64_t suspendedInFrame = 0;
    double wakeTime = 0;
    bool isOver = false;

    // Innermost first, as an awaited routine may hold references to locals of the one awaiting it.
    ~RunningRoutine() {
        for (; !calls.empty(); calls.pop_back()) {
            calls.back().destroy();
        }
    }

    const RoutineWait& Wait() const { return calls.back().promise().wait; }

    bool IsDue(Kind phase) const {
        const RoutineWait& wait = Wait();
        if (wait.kind == Kind::EndOfFrame || wait.kind == Kind::FixedStep) {
            return wait.kind == phase;
        }
        // A routine that suspended in this frame waits for a later one, so even `Seconds(0)` costs
        // a frame.
        if (phase != Kind::Frame || suspendedInFrame == Time::Frame()) {
            return false;
        }
        // Frame times are floats; without the slack, sixty sixtieths could fall short of a second.
        constexpr double kSlack = 1e-5;
        switch (wait.kind) {
            // `Seconds(2)` begun at 10 sets `wakeTime` to 12 and is due from 11.99999 on.
            case Kind::GameTime: return Time::Now() + kSlack >= wakeTime;
            case Kind::RealTime: return Time::RealNow() + kSlack >= wakeTime;
            case Kind::Condition: return wait.condition();
            default: return true;
        }
    }

    /// Runs `step`; an exception ends the routine.
    void Guard(auto&& step) {
        try {
            step();
        } catch (const std::exception& exception) {
            isOver = true;
            Log::Exception(exception, "a routine of " + owner->Describe());
        }
    }
};

bool RoutineHandle::IsDone() const {
    // An expired pointer means that the routine was already freed, which counts as done.
    const auto running = _running.lock();
    return !running || running->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto running = _running.lock()) {
        running->isOver = true;
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine._frame) {
        return {};
    }
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = owner;
    running->calls.push_back(routine.Release());
    // Listed before its first step, so that `StopAllOf` called within that step finds it.
    _running.push_back(running);
    running->Guard([&] { Step(*running); });
    return RoutineHandle(running);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (const auto& running : _running) {
        running->isOver |= running->owner == &owner;
    }
}

void RoutineScheduler::Resume(Kind phase) {
    // The count is fixed beforehand: routines started during this pass have just had their first
    // step. Indexing survives growth of the list.
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        RunningRoutine& running = *_running[i];
        // The guard covers `IsDue` too, so a condition that throws ends its routine.
        running.Guard([&] {
            if (!running.isOver && running.IsDue(phase)) {
                Step(running);
            }
        });
    }
}

void RoutineScheduler::DropFinished() {
    // Locals of a stopped routine are destroyed only after the list is whole again, as they may start others.
    std::vector<std::shared_ptr<RunningRoutine>> finished;
    for (auto& running : _running) {
        if (running->isOver) {
            finished.push_back(std::move(running));
        }
    }
    // The moves above left null pointers behind; the frames themselves die with `finished` on
    // return.
    std::erase(_running, nullptr);
}

void RoutineScheduler::Step(RunningRoutine& running) {
    // Checked at each turn, so a routine stopped during its own step goes no further than its next
    // suspension.
    while (!running.isOver) {
        const Routine::Frame frame = running.calls.back();
        frame.resume();
        if (const Routine::Frame callee = std::exchange(frame.promise().callee, nullptr)) {
            // When A awaits B, the stack goes from [A] to [A, B] and B starts at once. When B
            // ends, A continues within the same call, without losing a frame.
            running.calls.push_back(callee);
        } else if (frame.done()) {
            // Copied out first, because the promise is destroyed with its frame.
            const std::exception_ptr failure = frame.promise().failure;
            running.calls.pop_back();
            frame.destroy();
            if (!running.calls.empty()) {
                // The awaiting routine rethrows this when resumed, so it can catch it; null means
                // success.
                running.calls.back().promise().failure = failure;
            } else if (failure) {
                // With no routine left to catch it, the exception goes to `Guard`, which ends the
                // routine and logs it.
                std::rethrow_exception(failure);
            } else {
                running.isOver = true;
            }
        } else {
            const RoutineWait& wait = running.Wait();
            running.suspendedInFrame = Time::Frame();
            running.wakeTime = (wait.kind == Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds;
            return;
        }
    }
}

}  // namespace Engine
