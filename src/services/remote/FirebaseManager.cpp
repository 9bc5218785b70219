#include "services/remote/FirebaseManager.h"

#include "engine/ports/Ports.h"
#include "engine/ports/RemoteConfigPort.h"
#include "services/remote/FirebaseConfig.h"

namespace Game {

void FirebaseManager::Start() {
    Ports::Get<RemoteConfigPort>().CheckDependencies(Action<bool>(Bind(this, &FirebaseManager::DependenciesChecked)));
}

void FirebaseManager::DependenciesChecked(bool available) {
    _isInitialized = available;
    if (available) {
        FirebaseConfig::UpdateConfig();
    }
}

}  // namespace Game
