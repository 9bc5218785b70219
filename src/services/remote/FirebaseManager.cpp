/*
 * Asks the remote-config port whether its dependencies are available and starts a configuration
 * update only when they are; AwaitConfig creates the component and then polls for the result.
 */
#include "services/remote/FirebaseManager.h"

#include "assets/Device.h"
#include "engine/core/Time.h"
#include "engine/ports/Ports.h"
#include "engine/ports/RemoteConfigPort.h"
#include "services/remote/FirebaseConfig.h"

namespace Game {

void FirebaseManager::Start() {
    try {
        Ports::Get<RemoteConfigPort>().CheckDependencies(
            Action<bool>(Bind(this, &FirebaseManager::DependenciesChecked)));
    } catch (const std::exception&) {
        // There is no second try: the run reads the built-in defaults.
    }
}

Routine FirebaseManager::AwaitConfig() {
    constexpr float kWeakDeviceGrace = 60;
    constexpr int kChecks = 10;
    constexpr float kSecondsBetweenChecks = 3;
    // The whole grace is waited, not just what is left of it: a start at 10 seconds goes on at
    // about 70.
    if (Device::IsSuperLow() && Time::RealNow() < kWeakDeviceGrace) {
        co_await Seconds(kWeakDeviceGrace);
    }
    Init();
    // Running out of checks is no error: the routine ends the same way whether or not the
    // configuration came.
    for (int check = 0; check < kChecks && !FirebaseConfig::IsUpdated(); ++check) {
        co_await Seconds(kSecondsBetweenChecks);
    }
}

void FirebaseManager::DependenciesChecked(bool available) {
    _isInitialized = available;
    if (available) {
        FirebaseConfig::UpdateConfig();
    }
}

}  // namespace Game
