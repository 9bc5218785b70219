#pragma once

#include "engine/core/Event.h"

namespace Engine {

/// A handle on work that ends in a later frame. A routine can await it. A default one counts as done and failed.
class Operation {
public:
    Operation() = default;
    /// `hurry`, if given, does the work at once and finishes the operation.
    static Operation Pending(Action<Operation> hurry = nullptr);

    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const { return !_state || _state->done; }
    bool Succeeded() const { return _state && _state->succeeded; }

    /// Runs the callback on completion, or at once if that is past.
    void OnCompleted(Action<> callback) const;
    /// Completes the work now, callbacks included, if it is of a kind that can be hurried.
    void Wait() const;
    /// For whoever does the work.
    void Finish(bool succeeded) const;

private:
    struct State {
        bool done = false;
        bool succeeded = false;
        Action<Operation> hurry;
        Event<> completed;
    };

    std::shared_ptr<State> _state;
};

}  // namespace Engine
