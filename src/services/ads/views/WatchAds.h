#pragma once

#include "services/ads/AdTypes.h"

namespace Game {

/// What every view that offers a rewarded video does, on top of its own `Base`. While shown it hears every video's
/// end, and pays only those of its own placements.
template <class Base>
class WatchAds : public Base {
public:
    /// The last video shown paid out in this view.
    bool VideoDidCompleted = false;
    bool VideoPlaying = false;

protected:
    /// Locks the view and shows a video. False when there is none.
    bool ShowVideoAd(VideoAdUserData userObject);
    /// An override declines a placement that is not its own. Otherwise it grants, counts, saves, reports, and
    /// answers with this.
    virtual bool ClaimVideoAdReward(VideoAdUserData userObject);
    /// `autoCacheVideo` is true after a failure, or a close without reward.
    virtual void UpdateVideoButton(bool autoCacheVideo) {}
    virtual void VideoButtonAction() { ShowVideoAd({}); }
    virtual void EnableMenuForVideoAd() {}
    virtual void DisableMenuForVideoAd() {}

    virtual void AddAdListener();
    virtual void RemoveAdListener();
    virtual void OnVideoDidCache();
    virtual void OnVideoCacheFailed() {}
    virtual void OnVideoShowFailed();
    virtual void OnVideoCompleted(AdRewardItem* item);
    virtual void OnVideoClosed();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DelayEnableMenu();
    void ForEachListener(auto visit);
};

}  // namespace Game
