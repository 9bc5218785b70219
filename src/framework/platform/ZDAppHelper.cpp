/*
 * Forwards requests about stores, other apps and links to the phone port, and builds mail links
 * that go out through OpenUrl as well.
 */
#include "framework/platform/ZDAppHelper.h"

#include "engine/core/Strings.h"
#include "engine/ports/Ports.h"
#include "framework/Prelude.h"

namespace Zendal3D {

std::string ZDAppHelper::AppVersion() {
    return Ports::GetSettings().Text("app_version");
}

void ZDAppHelper::ShowStoreRate() {
    Ports::Phone().ShowStoreRate();
}

void ZDAppHelper::ShowStore(const std::string& appId, bool openInApp) {
    Ports::Phone().ShowStore(appId, openInApp);
}

bool ZDAppHelper::IsInstallApp(const std::string& urlScheme) {
    return Ports::Phone().IsInstallApp(urlScheme);
}

void ZDAppHelper::OpenInstalledApp(const std::string& urlScheme) {
    Ports::Phone().OpenInstalledApp(urlScheme);
}

void ZDAppHelper::OpenUrl(const std::string& url, bool openInApp) {
    if (!url.empty()) {
        Ports::Phone().OpenUrl(url, openInApp);
    }
}

void ZDAppHelper::ShowEmail(const std::string& contactEmail, const std::string& title, const std::string& content) {
    // Title and body are escaped because a raw "&" in either would start a new field of the link.
    // The address goes in as given.
    OpenUrl("mailto:" + contactEmail + "?subject=" + MyEscapeURL(title) + "&body=" + MyEscapeURL(content), false);
}

std::string ZDAppHelper::MyEscapeURL(const std::string& text) {
    // The replacement hits every plus sign, so it relies on EscapeUrl having already encoded those
    // that belong to the text.
    return Strings::Replace(Strings::EscapeUrl(text), "+", "%20");
}

}  // namespace Zendal3D
