/*
 * Remembers which thread is the main one, and by that runs an action at once or queues it.
 * Initialize must come first, as until then actions are dropped with a warning.
 */
#include "framework/runtime/ZDThreadReal.h"

#include "framework/runtime/ZDThread.h"

namespace Zendal3D {

ZDThreadReal::State& ZDThreadReal::Current() {
    static State state;
    return state;
}

void ZDThreadReal::Initialize() {
    State& state = Current();
    if (state.Initialized) {
        return;
    }
    // The queue that later posts go to must exist before another thread can post.
    ZDThread::Instance();
    state.MainThread = std::this_thread::get_id();
    state.Initialized = true;
}

void ZDThreadReal::ApplicationDidLaunch() {
    State& state = Current();
    // Before Initialize this changes nothing, so it cannot stand in for that call.
    if (state.Initialized && std::this_thread::get_id() != state.MainThread) {
        state.MainThread = std::this_thread::get_id();
    }
}

void ZDThreadReal::RunOnMainThread(Action<> action) {
    if (!action) {
        return;
    }
    const State& state = Current();
    if (!state.Initialized) {
        Log::Warning("ZDThreadReal action will not run, because ZDThreadReal did not initialized!");
    } else if (std::this_thread::get_id() == state.MainThread) {
        // This runs inside the call, and so ahead of actions still waiting in ZDThread's queue.
        action();
    } else {
        ZDThread::RunOnMainThread(std::move(action), 0);
    }
}

}  // namespace Zendal3D
