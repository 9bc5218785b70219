/*
 * Loads rewarded videos one at a time and carries the caller's data from ShowVideo to the
 * completion callback. CheckNextPreparing walks the queue: after a success the next unit starts at
 * once, after a failure it waits for a delay on the main thread. PrepareVideo starts or revives
 * the walk, and a closed unit is queued again for the next show.
 */
#include "services/ads/units/AdVideoGroup.h"

#include "framework/runtime/ZDThread.h"
#include "framework/time/ZDDate.h"

namespace Game {

void AdVideoGroup::Add(std::unique_ptr<AdUnit> added) {
    if (!added) {
        return;
    }
    AdUnit* unit = Adopt(std::move(added));
    unit->DidLoad.Add(Bind(this, [this, unit] { OnVideoDidLoad(unit); }));
    unit->LoadFailed.Add(Bind(this, [this, unit] { OnVideoLoadFailed(unit); }));
    unit->DidOpen.Add(Bind(this, [this] { _adCallback.Raise(AdListenerType::VideoDidShow); }));
    unit->OpenFailed.Add(Bind(this, [this] { _adCallback.Raise(AdListenerType::VideoShowFailed); }));
    unit->DidClose.Add(Bind(this, [this, unit] { OnVideoDidClose(unit); }));
    // The exchange hands the stored user data over once; a repeated completion would carry an
    // empty one.
    unit->Completed.Add(
        Bind(this, [this, unit] { _adCallback.VideoCompleted({unit->ID(), std::exchange(_userObject, {})}); }));
}

bool AdVideoGroup::IsMainAdReady() const {
    return std::ranges::any_of(_units, [](const auto& unit) { return !unit->IsExtraFill() && unit->IsReady(); });
}

bool AdVideoGroup::IsExtraAdReady() const {
    return std::ranges::any_of(_units, [](const auto& unit) { return unit->IsExtraFill() && unit->IsReady(); });
}

// A running load is left alone. The exception is a delayed load whose callback is overdue: it is
// started here directly, and if it refuses, the queue moves on.
void AdVideoGroup::PrepareVideo() {
    if (IsStillLoading()) {
        if (!IsDelayedLoadOverdue()) {
            return;
        }
        _waitingLoadVideo = nullptr;
        if (_loading->Prepare(IsMute)) {
            return;
        }
    }
    if (_loadingQueue.empty()) {
        // The success mark covers one pass through the queue, so it is cleared only when a new
        // pass begins.
        _isLoadingQueueHasSuccess = false;
        RebuildQueue();
    }
    if (!CheckNextPreparing(false)) {
        _adCallback.Raise(AdListenerType::VideoCacheFailed);
    }
}

bool AdVideoGroup::ShowVideo(VideoAdUserData userObject) {
    if (!IsReady()) {
        return false;
    }
    // Stored only once a unit is ready, so a request that finds none does not overwrite the data
    // of an earlier video still awaiting its completion.
    _userObject = userObject;
    return ShowFirstReady();
}

bool AdVideoGroup::CheckNextPreparing(bool isLastLoadFailed) {
    while (TakeNext()) {
        // Extra units are dropped from this pass as soon as a main unit can play.
        if (_loading->IsReady() || (_loading->IsExtraFill() && IsMainAdReady())) {
            continue;
        }
        // The unit already counts as the loading one while it waits, which keeps the rest of the
        // queue from starting beside it.
        if (isLastLoadFailed) {
            ScheduleLoad();
            return true;
        }
        if (_loading->Prepare(IsMute)) {
            return true;
        }
    }
    return false;
}

void AdVideoGroup::ScheduleLoad() {
    constexpr float kMainPrepareDelay = 1;
    const float delay = _loading->IsExtraFill() ? AdConstant::AdVideoExtraPrepareDelay : kMainPrepareDelay;
    _waitingLoadVideo = _loading;
    _waitingLoadEndDate = ZDDate::Timestamp() + delay;
    ZDThread::RunOnMainThread(Bind(this, &AdVideoGroup::LoadAfterDelay), delay);
}

void AdVideoGroup::LoadAfterDelay() {
    _waitingLoadVideo = nullptr;
    // A refusal counts as a failure, so the next unit is delayed as well.
    if (_loading && !_loading->Prepare(IsMute)) {
        CheckNextPreparing(true);
    }
}

// For a load scheduled at 100 with a delay of 1, the end date is 101 and it is overdue after 102.
// PrepareVideo asks only while a unit is loading, since two null pointers would also compare
// equal.
bool AdVideoGroup::IsDelayedLoadOverdue() const {
    constexpr double kGraceSeconds = 1;
    return _loading == _waitingLoadVideo && ZDDate::Timestamp() - _waitingLoadEndDate > kGraceSeconds;
}

void AdVideoGroup::OnVideoDidLoad(const AdUnit* unit) {
    _isLoadingQueueHasSuccess = true;
    if (unit == _loading) {
        CheckNextPreparing(false);
    }
    _adCallback.Raise(AdListenerType::VideoDidCache);
}

void AdVideoGroup::OnVideoLoadFailed(const AdUnit* unit) {
    // The order of the tests matters: the queue advances only for the loading unit, and failure is
    // raised only when nothing is left to try and no unit has loaded in this pass.
    if (unit == _loading && !CheckNextPreparing(true) && !_isLoadingQueueHasSuccess) {
        _adCallback.Raise(AdListenerType::VideoCacheFailed);
    }
}

void AdVideoGroup::OnVideoDidClose(AdUnit* unit) {
    if (IsIdle()) {
        PrepareVideo();
    } else if (!IsPending(unit)) {
        // A main unit goes to the front and is the next to load; an extra one waits behind
        // everything queued.
        _loadingQueue.insert(unit->IsExtraFill() ? _loadingQueue.end() : _loadingQueue.begin(), unit);
        if (!_loading) {
            CheckNextPreparing(false);
        }
    }
    _adCallback.Raise(AdListenerType::VideoDidDismiss);
}

}  // namespace Game
