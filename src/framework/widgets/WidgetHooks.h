#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"

namespace Zendal3D {

/// What the widgets ask of the game, which sets these at start-up.
struct WidgetHooks {
    std::function<void()> PlayButtonSound = [] {};
    std::function<void()> PulseButton = [] {};
    std::function<std::string(std::string_view)> FilterEmoji = [](std::string_view text) { return std::string(text); };
    /// Whether the home screen's pager is up: it takes the drags that a list across it lets go.
    std::function<bool()> HasHomePager = [] { return false; };

    static WidgetHooks& Instance() { return Global<WidgetHooks>(); }
};

}  // namespace Zendal3D
