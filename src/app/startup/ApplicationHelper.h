#pragma once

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

    static bool IsAndroid4();
    /// Whether the store has a version that is newer by more than a patch.
    static bool IsVersionUpdate();
};

}  // namespace Game
