#pragma once

#include "framework/Prelude.h"
#include "framework/runtime/Singleton.h"

namespace Game {

/// Brings the remote-configuration service up, once per run. There is no second try.
class FirebaseManager final : public Component, public PersistentSingleton<FirebaseManager> {
public:
    static void Init() { Instance(); }
    static bool IsInitialized() { return IsValid() && Instance()._isInitialized; }
    /// Brings the service up and waits, thirty seconds at most, for the remote configuration to arrive. A weak phone
    /// is first left a minute to finish starting up.
    static Routine AwaitConfig();

protected:
    void Start() override;

private:
    void DependenciesChecked(bool available);

    bool _isInitialized = false;
};

}  // namespace Game
