#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "services/ads/AdCallback.h"
#include "services/ads/units/AdUnit.h"

namespace Game {

/// Units of one format, which take turns to load. The first that is ready plays.
class AdGroup : public Trackable {
public:
    bool IsMute = false;

    explicit AdGroup(AdCallback& adCallback) : _adCallback(adCallback) {}

    /// A load that has timed out holds up the queue behind it, so it is time to prepare again.
    bool IsLoading() const { return _loading ? !_loading->IsPreparingTimeout() : !_loadingQueue.empty(); }
    bool IsReady() const;

protected:
    /// Main units go before extra ones.
    AdUnit* Adopt(std::unique_ptr<AdUnit> unit);
    /// Gives up on a loading unit that has timed out or turned ready.
    bool IsStillLoading();
    bool IsIdle() const { return !_loading && _loadingQueue.empty(); }
    bool IsPending(const AdUnit* unit) const;
    void RebuildQueue();
    /// Makes the first queued unit the loading one; false when there is none.
    bool TakeNext();
    bool ShowFirstReady();

    AdCallback& _adCallback;
    std::vector<std::unique_ptr<AdUnit>> _units;
    std::deque<AdUnit*> _loadingQueue;
    AdUnit* _loading = nullptr;
};

}  // namespace Game
