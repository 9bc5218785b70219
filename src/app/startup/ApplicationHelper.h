#pragma once

#include <string>

#include "framework/Prelude.h"

namespace Game {

/// The application's dealings with the store and with support.
class ApplicationHelper {
public:
    static constexpr const char* AppName = "Parlow";

    static void ShowStoreRate();
    static void ShowStore();
    /// Opens a mail to support that already holds the facts about this installation.
    static void ShowContactEmail();

    /// Names this installation, as its reports do.
    static std::string GetDeviceID();
    static void CopyToClipboard(const std::string& text);
    static bool IsAndroid4();
    /// Whether the store has a version that is newer by more than a patch.
    static bool IsVersionUpdate();
};

}  // namespace Game
