#pragma once

#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace Game {
class TownManager;
}

namespace Game::Tests {

/// Shows and hides the decorative effects of the town, one button each.
class TownTest final : public Component {
public:
    void OnButton1Clicked() { Toggle(0); }
    void OnButton2Clicked() { Toggle(1); }
    void OnButton3Clicked() { Toggle(2); }
    void OnButton4Clicked() { Toggle(3); }
    void OnButton5Clicked() { Toggle(4); }
    /// The town of the open scene, found on first use and kept.
    Ref<TownManager> GetTownManager();

private:
    void Start() override;
    void Toggle(int effect);

    Ref<TownManager> _townManager;
};

}  // namespace Game::Tests
