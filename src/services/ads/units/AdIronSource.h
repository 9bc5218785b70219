#pragma once

#include "engine/ports/AdPorts.h"
#include "services/ads/units/AdUnit.h"

namespace Game {

/// One format of the IronSource mediation, which does its own loading, time-outs and expiry.
class AdIronSource final : public AdUnit {
public:
    static void AdMediationInit(AdIronSource& interstitial, AdIronSource& video, AdMediationHandlers handlers,
                                bool isAutoCacheDisabled);

    explicit AdIronSource(IronSourcePort::Format format) : _format(format) {}

    bool IsLoading() const override { return Ask(&IronSourcePort::IsLoading); }
    bool IsReady() const override { return Ask(&IronSourcePort::IsReady); }
    bool Prepare(bool) override { return !IsReady() && Ask(&IronSourcePort::Prepare); }
    bool Show(bool) override { return Ask(&IronSourcePort::Show); }

private:
    /// False, without asking, before the network has started and once it has stalled badly.
    bool Ask(bool (IronSourcePort::*operation)(IronSourcePort::Format)) const;
    Action<> Raiser(Event<> AdUnit::* event) {
        return Bind(this, [this, event] { (this->*event).Run(); });
    }

    IronSourcePort::Format _format;
};

}  // namespace Game
