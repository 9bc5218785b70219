#pragma once

#include "app/views/BaseView.h"
#include "services/ads/views/WatchAds.h"

namespace Game {

extern template class WatchAds<BaseView>;

/// A popup that offers a rewarded video, and takes no input while the video plays.
class WatchAdsBaseView : public WatchAds<BaseView> {
public:
    /// Whether a finished video may pay here; nothing asks it yet.
    bool IsAllowVideoDid = true;

    void SetEnabled(bool value) override {
        Log::Info("SetEnabled : {0}", value);
        BaseView::SetEnabled(value);
        _isOutSide = value;
    }

protected:
    bool IsOutSideClose() const override { return _isOutSide; }
    void EnableMenuForVideoAd() override { SetEnabled(true); }
    void DisableMenuForVideoAd() override { SetEnabled(false); }

    void VideoButtonAction() override {
        if (IsButtonEnable()) {
            ShowVideoAd({});
        }
    }

    bool _isOutSide = true;
};

}  // namespace Game
