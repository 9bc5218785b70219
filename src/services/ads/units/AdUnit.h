#pragma once

#include "services/ads/AdTypes.h"

namespace Game {

/// One source of interstitials or of rewarded videos, as its group sees it.
class AdUnit : public Trackable {
public:
    Event<> DidLoad, LoadFailed, DidOpen, OpenFailed, DidClose;
    /// A video was watched to its end. This may come before or after DidClose.
    Event<> Completed;

    virtual ~AdUnit() = default;

    virtual std::string ID() const { return {}; }
    /// An extra unit loads only while no main unit is ready, and plays after them.
    virtual bool IsExtraFill() const { return false; }
    virtual bool IsLoading() const = 0;
    virtual bool IsReady() const = 0;
    /// True when a load was started or is running.
    virtual bool Prepare(bool isMute) = 0;
    virtual bool Show(bool isMute) = 0;
    virtual bool IsPreparingTimeout() const { return false; }
    virtual bool IsCachedOutdated() const { return false; }
};

}  // namespace Game
