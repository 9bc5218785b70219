/*
 * Owns ad units in order of preference and loads them one at a time: RebuildQueue lists those
 * without an ad, and TakeNext makes the front one the running load.
 */
#include "services/ads/units/AdGroup.h"

namespace Game {

bool AdGroup::IsReady() const {
    return std::ranges::any_of(_units, &AdUnit::IsReady);
}

AdUnit* AdGroup::Adopt(std::unique_ptr<AdUnit> unit) {
    // Extra-fill units stay last: adding B to A and extra X gives A, B, X.
    const auto place = unit->IsExtraFill() ? _units.end() : std::ranges::find_if(_units, &AdUnit::IsExtraFill);
    return _units.insert(place, std::move(unit))->get();
}

bool AdGroup::IsStillLoading() {
    if (_loading && (_loading->IsPreparingTimeout() || _loading->IsReady())) {
        // A timed-out or finished load frees the slot for the next unit.
        _loading = nullptr;
    }
    return _loading != nullptr;
}

bool AdGroup::IsPending(const AdUnit* unit) const {
    return unit == _loading || std::ranges::count(_loadingQueue, unit) > 0;
}

void AdGroup::RebuildQueue() {
    _loadingQueue.clear();
    for (const auto& unit : _units) {
        if (!unit->IsReady()) {
            _loadingQueue.push_back(unit.get());
        }
    }
}

bool AdGroup::TakeNext() {
    _loading = _loadingQueue.empty() ? nullptr : _loadingQueue.front();
    if (_loading) {
        _loadingQueue.pop_front();
    }
    return _loading != nullptr;
}

bool AdGroup::ShowFirstReady() {
    // If a ready unit fails to show, the next ready one is tried.
    return std::ranges::any_of(_units, [this](const auto& unit) { return unit->IsReady() && unit->Show(IsMute); });
}

}  // namespace Game
