/*
 * Fetches the time from a list of endpoints and keeps it as an offset to the boot clock.
 * UpdateServerTime fills the queue, CheckRequesting asks the endpoint at its front, and
 * RequestCompleted either drops that one and returns to CheckRequesting or stores the offset and
 * tells the listeners. A later round that fails leaves the stored offset in use.
 */
#include "framework/time/ZDDateOnline.h"

#include "engine/net/Http.h"
#include "engine/ports/Ports.h"
#include "framework/coding/Json.h"
#include "framework/time/ZDDate.h"

namespace Zendal3D {

namespace {

constexpr const char* kEndpointSettings[] = {"kZDDateServerTimeUrl1", "kZDDateServerTimeUrl2", "kZDDateServerTimeUrl3",
                                             "kZDDateServerTimeUrl4"};
/// Spreads the load over the first two endpoints.
constexpr float kSecondEndpointFirst = 0.3f;

std::optional<double> ParseDate(std::string_view body) {
    // The answer is in milliseconds: 1700000000000 becomes 1700000000 seconds.
    const double seconds = Json::TryToGetDoubleValue(JsonData::Parse(body).value_or(nullptr), "servertimestamp") / 1000;
    return seconds > 0 && seconds <= DateTime::kLatest ? std::optional(seconds) : std::nullopt;
}

}  // namespace

void ZDDateOnline::UpdateServerTime(float timeoutSeconds) {
    ZDDateOnline& self = Instance();
    // Tests and sets the flag in one step; a call during a round changes neither its queue nor its
    // timeout.
    if (std::exchange(self._isWaitingServerDate, true)) {
        return;
    }
    self._timeoutSeconds = timeoutSeconds;
    self._urlQueue.clear();
    for (const char* setting : kEndpointSettings) {
        self._urlQueue.push_back(Ports::GetSettings().Text(setting));
    }
    // In about three rounds of ten the second endpoint is asked first. The last two keep their
    // places as reserves.
    if (Random::Decor().Chance(kSecondEndpointFirst)) {
        std::swap(self._urlQueue[0], self._urlQueue[1]);
    }
    self.CheckRequesting();
}

double ZDDateOnline::ServerDate() {
    if (!IsUpdated()) {
        Log::Warning("ZDDateOnline: server date is not updated! return local date!");
        return ZDDate::Timestamp();
    }
    return *Instance()._bootTimeOnServer + ZDDateBoot::Timestamp();
}

void ZDDateOnline::CheckRequesting() {
    if (_urlQueue.empty()) {
        // Cleared before the listeners run, so that one of them can start a new round at once.
        _isWaitingServerDate = false;
        _failureListeners.Run();
        return;
    }
    const auto onAnswer = [this](const HttpResponse& response) {
        RequestCompleted(response.Succeeded() ? response.Body : "");
    };
    Http::Get(_urlQueue.front(), _timeoutSeconds, Bind(this, onAnswer));
}

void ZDDateOnline::RequestCompleted(std::string_view body) {
    const auto date = ParseDate(body);
    if (!date) {
        _urlQueue.pop_front();
        CheckRequesting();
        return;
    }
    _isWaitingServerDate = false;
    // If the server says 1000 when the boot clock reads 40, 960 is stored; at boot time 100
    // ServerDate then gives 1060.
    _bootTimeOnServer = *date - ZDDateBoot::Timestamp();
    _successListeners.Run(*date);
}

}  // namespace Zendal3D
