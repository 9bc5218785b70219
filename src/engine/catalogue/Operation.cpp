/*
 * Copies of an operation share one state, so finishing any copy completes them all, once.
 */
#include "engine/catalogue/Operation.h"

#include "engine/core/Log.h"

namespace Engine {

Operation Operation::Pending(Action<Operation> hurry) {
    Operation operation;
    operation._state = std::make_shared<State>();
    operation._state->hurry = std::move(hurry);
    return operation;
}

void Operation::OnCompleted(Action<> callback) const {
    if (IsDone()) {
        callback();
    } else {
        _state->completed.Add(std::move(callback));
    }
}

void Operation::Wait() const {
    if (!IsDone()) {
        // `RunOnce` empties `hurry` first, so a nested `Wait` does not start the work again.
        RunOnce(_state->hurry, *this);
    }
}

void Operation::Finish(bool succeeded) const {
    if (IsDone()) {
        return;
    }
    // Set before the callbacks run, so that one added by a callback runs at once.
    _state->done = true;
    _state->succeeded = succeeded;
    const Event<> completed = std::exchange(_state->completed, {});
    Log::Guard("the completion of a load", [&] { completed.Run(); });
}

}  // namespace Engine
