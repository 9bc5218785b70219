#include "framework/runtime/ZDThread.h"

namespace Zendal3D {

void ZDThread::RunOnMainThread(Action<> action, float delay) {
    Instance()._actions.push_back({std::move(action), delay});
}

void ZDThread::Update() {
    std::vector<Action<>> due;
    for (ZDThreadAction& action : _actions) {
        action.Delay -= Time::RealDelta();
        if (action.Delay <= 0) {
            due.push_back(action.Run);
        }
    }
    std::erase_if(_actions, [](const ZDThreadAction& action) { return action.Delay <= 0; });
    for (const Action<>& action : due) {
        Log::Guard("ZDThread", action);
    }
}

}  // namespace Zendal3D
