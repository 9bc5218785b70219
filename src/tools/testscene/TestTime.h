#pragma once

#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace Game::Tests {

/// Shows the server-corrected clock once a second. Its time buttons change no clock.
class TestTime final : public Component {
public:
    void ResetUtcTime() {}
    void AddOneDayTime() {}
    void SubOneDayTime() {}
    void SynUtcTime() {}
    /// Tells the weekly mission's panel to show its state again.
    void PostEventEditorEvent();
    void UpdateServerTime();

private:
    void Start() override;
    void Update() override;

    Ref<Text> _timeText;
    float _timer = 0;
    float _updateInterval = 1;
};

}  // namespace Game::Tests
