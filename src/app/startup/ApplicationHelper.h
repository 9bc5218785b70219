#pragma once

#include "framework/language/ZDLanguageManager.h"

namespace Game {

/// The application's dealings with the device, the store and support.
class ApplicationHelper {
public:
    static constexpr const char* AppName = "Parlow";

    static void Quit();
    static bool ApplicationDidQuit();

    static void ShowStoreRate();
    static void ShowStore();
    /// Opens a mail to support that already holds the facts about this installation.
    static void ShowContactEmail();

    /// Names this installation, as its reports do.
    static std::string GetDeviceID();
    /// Only one family of phones has an identifier for vendors.
    static std::string GetIDFV() { return {}; }
    static void CopyToClipboard(const std::string& text);
    /// What the developer tools call a language.
    static std::string_view GetNameCN(ZDLanguageType language);

    static bool IsAndroid4();
    /// Whether the store has a version that is newer by more than a patch.
    static bool IsVersionUpdate();
};

}  // namespace Game
