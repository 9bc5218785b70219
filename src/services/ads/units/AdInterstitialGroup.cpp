/*
 * Keeps one interstitial load going at a time. PrepareInterstitial fills the queue and
 * CheckNextPreparing walks it until a unit starts loading; the end of that load, good or bad,
 * moves the walk on. A unit that closes or fails to open rejoins the queue through Reload.
 */
#include "services/ads/units/AdInterstitialGroup.h"

namespace Game {

void AdInterstitialGroup::Add(std::unique_ptr<AdUnit> added) {
    if (!added) {
        return;
    }
    AdUnit* unit = Adopt(std::move(added));
    unit->DidLoad.Add(Bind(this, [this, unit] {
        OnLoadEnded(unit);
        _adCallback.Raise(AdListenerType::InterstitialDidCache);
    }));
    unit->LoadFailed.Add(Bind(this, [this, unit] { OnLoadEnded(unit); }));
    unit->DidOpen.Add(Bind(this, [this] { _adCallback.Raise(AdListenerType::InterstitialDidShow); }));
    unit->OpenFailed.Add(Bind(this, [this, unit] { Reload(unit); }));
    unit->DidClose.Add(Bind(this, [this, unit] {
        Reload(unit);
        _adCallback.Raise(AdListenerType::InterstitialDidDismiss);
    }));
}

void AdInterstitialGroup::PrepareInterstitial() {
    if (IsStillLoading()) {
        return;
    }
    if (_loadingQueue.empty()) {
        RebuildQueue();
    }
    CheckNextPreparing();
}

bool AdInterstitialGroup::ShowInterstitial() {
    if (ShowFirstReady()) {
        return true;
    }
    PrepareInterstitial();
    return false;
}

void AdInterstitialGroup::CheckNextPreparing() {
    while (TakeNext()) {
        // A unit that is already ready, or refuses to start, is passed over for the next one.
        if (!_loading->IsReady() && _loading->Prepare(IsMute)) {
            return;
        }
    }
}

void AdInterstitialGroup::OnLoadEnded(const AdUnit* unit) {
    // A late answer from a unit that is no longer the loading one must not advance the queue, or
    // two loads would run at once.
    if (unit == _loading) {
        CheckNextPreparing();
    }
}

void AdInterstitialGroup::Reload(AdUnit* unit) {
    if (IsIdle()) {
        PrepareInterstitial();
    } else if (!IsPending(unit)) {
        _loadingQueue.push_back(unit);
        if (!_loading) {
            CheckNextPreparing();
        }
    }
}

}  // namespace Game
