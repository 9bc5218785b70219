#pragma once

#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

class Component;

/// Resumes the started routines, in the order of their starting.
class RoutineScheduler {
public:
    /// Runs the first step before it returns.
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);

    /// Resumes what is due in this phase: `Frame` (which covers time and conditions), `FixedStep` or `EndOfFrame`.
    void Resume(RoutineWait::Kind phase);
    /// Frees the routines that are over. None may be on the call stack.
    void DropFinished();

private:
    static void Step(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> _running;
};

}  // namespace Engine
