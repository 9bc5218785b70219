#pragma once

#include <optional>

#include "engine/ports/AdPorts.h"
#include "services/ads/units/AdUnit.h"

namespace Game {

/// One AdMob unit. It holds its own loaded advertisement, and watches its age and that of a running load.
class AdAdmob : public AdUnit {
public:
    static void AdMediationInit(AdUserANRRate userANRRate, AdMediationHandlers handlers);

    explicit AdAdmob(AdmobPort::Format format = AdmobPort::Format::Rewarded) : _format(format) {}

    std::string ID() const override;
    bool IsLoading() const override { return _loadingSince.has_value(); }
    bool IsReady() const override { return _ad && _ad->CanShowAd() && !IsCachedOutdated(); }
    bool Prepare(bool isMute) override;
    bool Show(bool isMute) override;
    bool IsPreparingTimeout() const override;
    bool IsCachedOutdated() const override;

private:
    /// Lets the game get back on its feet before it hears of an event.
    std::function<void()> Later(Action<> action);
    void OnLoaded(std::shared_ptr<AdmobPort::Ad> ad);
    void OnRewarded();
    void OnClosed();
    /// The reward and the close come in either order.
    void CompleteIfBothCame();

    AdmobPort::Format _format;
    std::shared_ptr<AdmobPort::Ad> _ad;
    std::shared_ptr<AdmobPort::Ad> _adDisplaying;
    std::optional<double> _loadingSince;
    double _cachedTime = 0;
    bool _isVideoPlayFinished = false;
    bool _isVideoDidClose = false;
};

/// The rewarded unit with the higher floor price.
class AdAdmobHigh final : public AdAdmob {
public:
    std::string ID() const override;
};

/// The rewarded unit of last resort.
class AdAdmobExtra final : public AdAdmob {
public:
    std::string ID() const override;
    bool IsExtraFill() const override { return true; }
};

}  // namespace Game
