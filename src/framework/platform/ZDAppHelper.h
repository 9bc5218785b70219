#pragma once

#include <string>

namespace Zendal3D {

/// Opens things outside the game: its store page, other apps, links and mail.
class ZDAppHelper {
public:
    static std::string AppVersion();

    static void ShowStoreRate();
    static void ShowStore(const std::string& appId, bool openInApp);
    static bool IsInstallApp(const std::string& urlScheme);
    static void OpenInstalledApp(const std::string& urlScheme);
    static void OpenUrl(const std::string& url, bool openInApp);
    static void ShowEmail(const std::string& contactEmail, const std::string& title, const std::string& content);

    /// Mail clients do not read "+" as a space.
    static std::string MyEscapeURL(const std::string& text);
};

}  // namespace Zendal3D
