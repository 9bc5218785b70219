#pragma once

#include "services/ads/units/AdGroup.h"

namespace Game {

/// Loads rewarded videos, pausing after a failure, and hands the caller's placement back with a completed one.
class AdVideoGroup final : public AdGroup {
public:
    using AdGroup::AdGroup;

    void Add(std::unique_ptr<AdUnit> added);
    bool IsMainAdReady() const;
    bool IsExtraAdReady() const;
    void PrepareVideo();
    bool ShowVideo(VideoAdUserData userObject);

private:
    /// Moves on to the next queued unit, and answers whether a load is under way or scheduled.
    bool CheckNextPreparing(bool isLastLoadFailed);
    void ScheduleLoad();
    void LoadAfterDelay();
    bool IsDelayedLoadOverdue() const;
    void OnVideoDidLoad(const AdUnit* unit);
    void OnVideoLoadFailed(const AdUnit* unit);
    void OnVideoDidClose(AdUnit* unit);

    const AdUnit* _waitingLoadVideo = nullptr;
    double _waitingLoadEndDate = 0;
    bool _isLoadingQueueHasSuccess = false;
    VideoAdUserData _userObject;
};

}  // namespace Game
