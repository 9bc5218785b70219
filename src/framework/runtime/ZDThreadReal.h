#pragma once

#include <thread>

#include "framework/Prelude.h"

namespace Zendal3D {

/// Hands work from the host's threads to the main thread: at once when already there, else through `ZDThread`.
class ZDThreadReal {
public:
    /// Takes the calling thread as the main thread, once; call it on the main thread.
    static void Initialize();
    /// The host may launch the application on another thread than the one first taken; that one is then the main.
    static void ApplicationDidLaunch();
    static void RunOnMainThread(Action<> action);

private:
    struct State {
        bool Initialized = false;
        std::thread::id MainThread;
    };
    static State& Current();
};

}  // namespace Zendal3D
