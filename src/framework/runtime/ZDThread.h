#pragma once

#include <mutex>
#include <vector>

#include "framework/runtime/Singleton.h"

namespace Zendal3D {

/// Runs actions in a later frame on the main thread, in the order queued. Any thread may queue, once it exists.
class ZDThread final : public Component, public PersistentSingleton<ZDThread> {
public:
    /// Never runs the action inside this call. The delay is in real time.
    static void RunOnMainThread(Action<> action, float delay = 0);

private:
    struct ZDThreadAction {
        Action<> Run;
        float Delay = 0;
    };

    void Update() override;

    std::mutex _actionsLock;
    std::vector<ZDThreadAction> _actions;
};

}  // namespace Zendal3D
