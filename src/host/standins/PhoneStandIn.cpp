/*
 * Stands in for a phone's system services. Requests for them are noted in the backstage's journal,
 * and some go on to functions such as `Browser`, `Clipboard` and `Dialog`, which may be left
 * unset. A link or an alert is held until something can take it and is then handed over once, so
 * the listener may be set after a link has come in.
 */
#include "host/standins/PhoneStandIn.h"

#include <utility>

#include "engine/core/Strings.h"
#include "host/standins/Sheet.h"

namespace Host {

// The device's abilities are read once, here; later changes to the settings do not reach them.
PhoneStandIn::PhoneStandIn(Backstage& backstage, const Engine::Settings& settings)
    : HasHaptics(settings.Bool("device.haptics")),
      HasInAppReview(settings.Bool("device.in_app_review")),
      _backstage(backstage) {}

void PhoneStandIn::EnterBackground() {
    if (_listener.DidEnterBackground) {
        _listener.DidEnterBackground();
    }
}

void PhoneStandIn::EnterForeground() {
    if (_listener.WillEnterForeground) {
        _listener.WillEnterForeground();
    }
}

void PhoneStandIn::OpenLink(std::string url) {
    // A newer link replaces one that is still waiting.
    _pendingLink = std::move(url);
    _backstage.Defer([this] { DeliverLink(); });
}

// Queued both by a new link and by a new listener, so whichever comes second completes the
// delivery. The link is cleared as it is handed over, and a second queued call finds nothing.
void PhoneStandIn::DeliverLink() {
    if (_listener.DidOpenLink && !_pendingLink.empty()) {
        _listener.DidOpenLink(std::exchange(_pendingLink, {}));
    }
}

void PhoneStandIn::PressAlertButton(int index) {
    // The alert is taken out before its function runs, so that the function can show another alert
    // without losing it, and a second press does nothing.
    if (const auto alert = std::exchange(_alert, std::nullopt); alert && alert->ButtonPressed) {
        alert->ButtonPressed(index);
    }
}

void PhoneStandIn::InitListener(AppListener listener) {
    _listener = std::move(listener);
    _backstage.Defer([this] { DeliverLink(); });
}

void PhoneStandIn::SetStringSource(std::function<std::string(const std::string&)> getString) {
    _getString = std::move(getString);
}

void PhoneStandIn::ShowStoreRate() {
    _backstage.Record("phone rate");
    SayThereIsNoStore();
}

void PhoneStandIn::ShowStore(const std::string& appId, bool) {
    _backstage.Record("phone store " + appId);
    SayThereIsNoStore();
}

void PhoneStandIn::SayThereIsNoStore() {
    if (_getString) {
        Sheet::Toast(_getString("Host_NoStore"));
    }
}

void PhoneStandIn::OpenInstalledApp(const std::string& urlScheme) {
    _backstage.Record("phone app " + urlScheme);
}

void PhoneStandIn::OpenUrl(const std::string& url, bool) {
    _backstage.Record("phone url " + url);
    // With no `Browser` set, the link is only recorded; the fallback is for one that answers
    // false.
    if (Browser && !Browser(url)) {
        LinkDidNotOpen(url);
    }
}

void PhoneStandIn::LinkDidNotOpen(const std::string& url) {
    constexpr std::string_view kMail = "mailto:";
    // With '?' at position 20, the address is the 13 characters from position 7. With none, `find`
    // answers npos, and the length less 7 is still large enough to keep all the rest.
    const bool isMail = url.starts_with(kMail);
    // A letter's address is the one to write to, without the subject and body that the game filled in.
    const std::string address = isMail ? url.substr(kMail.size(), url.find('?') - kMail.size()) : url;
    _backstage.Record("phone link not opened " + address);
    // Comes before the check for a string source, so the address is copied even when no message
    // can be shown.
    CopyToClipboard(address);
    if (_getString) {
        constexpr float kSecondsToRead = 6;
        Sheet::Toast(Engine::Strings::Format(_getString(isMail ? "Host_NoMail" : "Host_NoBrowser"), address),
                     "StandIns/LinkToast", kSecondsToRead);
    }
}

void PhoneStandIn::CopyToClipboard(const std::string& text) {
    _backstage.Record("phone clipboard " + text);
    if (Clipboard) {
        Clipboard(text);
    }
}

void PhoneStandIn::ShowAlert(Alert alert) {
    _backstage.Record("phone alert " + alert.Title + ": " + alert.Message);
    // Replaces an alert still waiting, whose function is then never called.
    _alert = std::move(alert);
    _backstage.Defer([this] {
        // The alert may have been answered before this frame. Without a `Dialog` it stays until
        // `PressAlertButton` is called from elsewhere.
        if (Dialog && _alert) {
            PressAlertButton(Dialog(*_alert));
        }
    });
}

void PhoneStandIn::ShowMessage(const std::string& message) {
    _backstage.Record("phone toast " + message);
    Sheet::Toast(message);
}

void PhoneStandIn::HapticOccurred(int style) {
    _backstage.Record("phone haptic " + std::to_string(style));
}

void PhoneStandIn::PrepareInAppReview() {
    _backstage.Record("phone review prepare");
}

bool PhoneStandIn::TryToShowInAppReview() {
    _backstage.Record("phone review show");
    // Tells only whether the device is set to have reviews; nothing is shown.
    return HasInAppReview;
}

}  // namespace Host
