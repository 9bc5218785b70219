#pragma once

#include <string>

#include "app/views/AlertType.h"

namespace Game {

/// The catalogue keys of the popups' templates.
struct PrefabFile {
    /// Empty for a number that names no popup.
    static std::string GetAlertPrefabFile(AlertType alertType);
};

}  // namespace Game
