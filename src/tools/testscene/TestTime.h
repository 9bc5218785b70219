#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "framework/Prelude.h"
#include "framework/time/DateTime.h"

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

    /// The pattern of every clock of the test scene.
    static constexpr std::string_view kClockFormat = "yyyy-MM-dd HH:mm:ss";
    /// The server-corrected local time in `kClockFormat`, or the line that says the server time has not come yet.
    static std::string ServerClockText();
    /// Writes `yyyy`, `MM`, `dd`, `HH`, `mm` and `ss` as the date's digits and every other character as it stands.
    static std::string FormatDate(const DateTime& date, std::string_view pattern);

private:
    void Start() override;
    void Update() override;

    Ref<Text> _timeText;
    float _timer = 0;
    float _updateInterval = 1;
};

}  // namespace Game::Tests
