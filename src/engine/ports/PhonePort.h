#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// What a phone offers an application: store pages, links, native dialogs, toasts and haptics.
/// Callbacks arrive on the main thread, and never inside the call that registered them.
class PhonePort {
public:
    struct AppListener {
        std::function<void()> DidEnterBackground;
        std::function<void()> WillEnterForeground;
        std::function<void(const std::string& url)> DidOpenLink;
    };

    struct Alert {
        std::string Title;
        std::string Message;
        std::vector<std::string> Buttons;
        std::function<void(int index)> ButtonPressed;
    };

    virtual ~PhonePort() = default;

    virtual void InitListener(AppListener listener) = 0;

    /// Lends the host the game's default string table, for the texts of its own dialogs.
    virtual void SetStringSource(std::function<std::string(const std::string& key)> getString) = 0;

    virtual void ShowStoreRate() = 0;
    virtual void ShowStore(const std::string& appId, bool openInApp) = 0;
    virtual bool IsInstallApp(const std::string& urlScheme) = 0;
    virtual void OpenInstalledApp(const std::string& urlScheme) = 0;
    virtual void OpenUrl(const std::string& url, bool openInApp) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;

    virtual void ShowAlert(Alert alert) = 0;

    /// Shows a short notice that goes away by itself.
    virtual void ShowMessage(const std::string& message) = 0;

    virtual bool IsHapticAvailable() = 0;
    virtual void HapticOccurred(int style) = 0;

    virtual bool IsSupportInAppReview() = 0;
    virtual void PrepareInAppReview() = 0;
    virtual bool TryToShowInAppReview() = 0;
};

}  // namespace Engine
