/*
 * Queues actions under a lock; Update counts their delays down, then runs those that are due in
 * the order they were queued.
 */
#include "framework/runtime/ZDThread.h"

namespace Zendal3D {

void ZDThread::RunOnMainThread(Action<> action, float delay) {
    if (!action) {
        return;
    }
    ZDThread& dispatcher = Instance();
    const std::scoped_lock lock(dispatcher._actionsLock);
    dispatcher._actions.push_back({std::move(action), delay});
}

void ZDThread::Update() {
    std::vector<Action<>> due;
    {
        const std::scoped_lock lock(_actionsLock);
        for (ZDThreadAction& action : _actions) {
            // Time comes off before the test, so a delay of 0 is due in the next Update.
            action.Delay -= Time::RealDelta();
            if (action.Delay <= 0) {
                due.push_back(action.Run);
            }
        }
        // The same test under the same lock removes exactly the actions copied into the due list.
        std::erase_if(_actions, [](const ZDThreadAction& action) { return action.Delay <= 0; });
    }
    // Outside the lock, so that an action may queue more.
    for (const Action<>& action : due) {
        Log::Guard("ZDThread", action);
    }
}

}  // namespace Zendal3D
