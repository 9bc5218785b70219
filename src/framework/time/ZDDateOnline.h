#pragma once

#include <deque>

#include "framework/runtime/Singleton.h"
#include "framework/runtime/ZDEvent.h"

namespace Zendal3D {

/// The time according to a server, carried forward on the boot clock so that setting the device's clock gains nothing.
class ZDDateOnline : public Singleton<ZDDateOnline> {
public:
    /// Asks the endpoints in turn until one answers well. Ignored while that is going on.
    static void UpdateServerTime(float timeoutSeconds = 20);
    static bool IsUpdating() { return Instance()._isWaitingServerDate; }
    static bool IsUpdated() { return Instance()._bootTimeOnServer.has_value(); }
    /// Unix seconds; the device's until a server has answered.
    static double ServerDate();

    static void AddSuccessListener(Action<double> listener) {
        Instance()._successListeners.AddListener(std::move(listener));
    }
    static void RemoveSuccessListener(const Action<double>& listener) {
        Instance()._successListeners.RemoveListener(listener);
    }
    static void AddFailureListener(Action<> listener) { Instance()._failureListeners.AddListener(std::move(listener)); }
    static void RemoveFailureListener(const Action<>& listener) {
        Instance()._failureListeners.RemoveListener(listener);
    }

private:
    void CheckRequesting();
    void RequestCompleted(std::string_view body);

    bool _isWaitingServerDate = false;
    float _timeoutSeconds = 0;
    std::deque<std::string> _urlQueue;
    /// What the server's clock read when the device booted.
    std::optional<double> _bootTimeOnServer;
    ZDEvent<double> _successListeners;
    ZDEvent<> _failureListeners;
};

}  // namespace Zendal3D
