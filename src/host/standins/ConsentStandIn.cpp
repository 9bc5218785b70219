/*
 * Simulates a consent flow around one word of state, read from a file in the data folder or else
 * from the settings. `Init` comes first, as it sets that word and the listener; `Prepare` then
 * settles on a later frame whether a form is cached, and `GetState` derives its answers from the
 * two. A choice on the form changes the word, saves it and queues the notices.
 */
#include "host/standins/ConsentStandIn.h"

#include "engine/ports/Ports.h"
#include "host/standins/Sheet.h"

namespace Host {

namespace {

constexpr const char* kNotRequired = "not_required";
constexpr const char* kUndecided = "undecided";
constexpr const char* kAccepted = "accepted";
constexpr const char* kRejected = "rejected";

std::string ChoiceFile() {
    return Engine::Ports::Files().DataDirectory() + "/standin-consent.txt";
}

}  // namespace

void ConsentStandIn::Init(Listener listener) {
    _listener = std::move(listener);
    _state = Engine::Ports::Files().Read(ChoiceFile()).value_or(_settings.Text("consent.state", kNotRequired));
}

void ConsentStandIn::Prepare() {
    _backstage.Record("consent prepare");
    _backstage.Defer([this] {
        // Set before the listener is called, so that a listener that asks for the state sees the
        // form. Until this runs, `GetState` still answers with the earlier value.
        _isFormCached = _state != kNotRequired && _settings.Text("consent.form") != "no_load";
        // While undecided, completion is reported only after a choice on the form.
        if (_state != kUndecided) {
            _listener.OnConsentCompleted();
        }
        if (_isFormCached) {
            _state == kUndecided ? _listener.OnConsentFormDidCache() : _listener.OnConsentUpdateFormDidCache();
        }
    });
}

ConsentStandIn::State ConsentStandIn::GetState() {
    // Any word but "undecided" is settled, yet only a choice can be updated: "not_required" is
    // completed and has no options, while "rejected" with a cached form is ready both to be asked
    // again and to be updated.
    const bool isSettled = _state != kUndecided;
    const bool hasChosen = _state == kAccepted || _state == kRejected;
    return {.IsCompleted = isSettled,
            .IsReadyForAds = isSettled,
            .IsAccepted = _state == kAccepted,
            .IsRejected = _state == kRejected,
            .IsRequiredAndReady = !isSettled && _isFormCached,
            .IsRejectedAndReadyAgain = _state == kRejected && _isFormCached,
            .IsUpdateFormCached = hasChosen && _isFormCached,
            .IsOptionsRequired = hasChosen,
            .ConsentString = hasChosen ? _state : ""};
}

// 0 stands for undecided and not required alike.
int ConsentStandIn::GetConsentStatus(int) {
    return _state == kAccepted ? 1 : _state == kRejected ? 2 : 0;
}

bool ConsentStandIn::ShowConsentAlert(AlertListener listener) {
    // The answer says that a form was due, not that it appeared: under "no_show" it is still true,
    // and the failure reaches the listener later.
    const bool isDue = GetState().IsRequiredAndReady;
    if (isDue) {
        ShowForm(listener);
    }
    return isDue;
}

void ConsentStandIn::ShowForm(const AlertListener& listener) {
    _backstage.Record("consent form");
    if (_settings.Text("consent.form") == "no_show") {
        _backstage.Defer(listener.OnConsentAlertShowFailed);
        return;
    }
    Sheet::Show("ConsentSheet", [this, listener](const std::string& button) {
        // Any button but "Accept" counts as a refusal. The state changes before the notices are
        // queued, so listeners find the new choice.
        _state = button == "Accept" ? kAccepted : kRejected;
        Engine::Ports::Files().Replace(ChoiceFile(), _state);
        _backstage.Record("consent " + _state);
        _backstage.Defer(listener.OnConsentAlertDidDismiss);
        _backstage.Defer(_listener.OnConsentCompleted);
    });
}

void ConsentStandIn::TellNetwork(const std::string& network, bool, const Terms& terms) {
    std::string line = "consent tell " + network;
    for (const auto& [term, value] : terms) {
        line += fmt::format(" {}={}", term, value);
    }
    _backstage.Record(line);
}

}  // namespace Host
