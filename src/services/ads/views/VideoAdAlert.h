#pragma once

#include "app/dialogs/ZDAlertBase.h"
#include "services/ads/views/WatchAds.h"

namespace Game {

extern template class WatchAds<ZDAlertBase>;

/// One of the older dialogs that offers a rewarded video. It takes any completed video for its own.
class VideoAdAlert : public WatchAds<ZDAlertBase> {
protected:
    bool ClaimVideoAdReward(VideoAdUserData) override { return true; }
    void EnableMenuForVideoAd() override { SetEnabled(true); }
    void DisableMenuForVideoAd() override { SetEnabled(false); }

    void OnVideoDidCache() override {
        if (std::exchange(_loadingVideoAd, false)) {
            UpdateVideoButton(false);
        }
    }

    bool _loadingVideoAd = false;
};

}  // namespace Game
