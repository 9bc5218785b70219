#pragma once

#include "services/ads/units/AdGroup.h"

namespace Game {

/// Keeps an interstitial loading after every show, and says nothing of failures.
class AdInterstitialGroup final : public AdGroup {
public:
    using AdGroup::AdGroup;

    void Add(std::unique_ptr<AdUnit> added);
    void PrepareInterstitial();
    bool ShowInterstitial();

private:
    void CheckNextPreparing();
    void OnLoadEnded(const AdUnit* unit);
    void Reload(AdUnit* unit);
};

}  // namespace Game
