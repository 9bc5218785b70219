#pragma once

#include <vector>

#include "framework/runtime/Singleton.h"

namespace Zendal3D {

/// Runs actions in a later frame, in the order queued. The host calls back on the main thread only, so there is no
/// lock.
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

    std::vector<ZDThreadAction> _actions;
};

}  // namespace Zendal3D
