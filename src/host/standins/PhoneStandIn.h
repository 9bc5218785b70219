#pragma once

#include <optional>

#include "engine/ports/PhonePort.h"
#include "engine/ports/Settings.h"
#include "host/standins/Backstage.h"

namespace Host {

/// A phone without a store or other applications. Every request goes into the journal, and a host with a screen
/// or a browser lends them through the hooks.
class PhoneStandIn final : public Engine::PhonePort {
public:
    PhoneStandIn(Backstage& backstage, const Engine::Settings& settings);

    bool HasHaptics;
    bool HasInAppReview;

    /// Opens a link in the computer's browser or mail program, and answers false where it could not at once.
    std::function<bool(const std::string& url)> Browser;
    std::function<void(const std::string& text)> Clipboard;
    /// Shows an alert and answers with the index of the pressed button. Unset, an alert waits for PressAlertButton.
    std::function<int(const Alert& alert)> Dialog;

    void EnterBackground();
    void EnterForeground();

    /// Hands the game a deep link, as soon as it listens.
    void OpenLink(std::string url);
    void PressAlertButton(int index);
    /// Says what could not open the link, and copies its address for the player to paste where they can: for a
    /// browser that finds out later that it could not.
    void LinkDidNotOpen(const std::string& url);

    void InitListener(AppListener listener) override;
    void SetStringSource(std::function<std::string(const std::string&)> getString) override;
    void ShowStoreRate() override;
    void ShowStore(const std::string& appId, bool openInApp) override;
    bool IsInstallApp(const std::string&) override { return false; }
    void OpenInstalledApp(const std::string& urlScheme) override;
    void OpenUrl(const std::string& url, bool openInApp) override;
    void CopyToClipboard(const std::string& text) override;
    void ShowAlert(Alert alert) override;
    void ShowMessage(const std::string& message) override;
    bool IsHapticAvailable() override { return HasHaptics; }
    void HapticOccurred(int style) override;
    bool IsSupportInAppReview() override { return HasInAppReview; }
    void PrepareInAppReview() override;
    bool TryToShowInAppReview() override;

private:
    void DeliverLink();
    void SayThereIsNoStore();

    Backstage& _backstage;
    AppListener _listener;
    std::function<std::string(const std::string&)> _getString;
    std::optional<Alert> _alert;
    std::string _pendingLink;
};

}  // namespace Host
