/*
 * Counts the hits that machines take and decides whether they have room for more. Flights on their
 * way are added to the progress made, so that no more are sent than a record box or crystal ball
 * can use. The slot machine draws each payout ahead of time, when its pool is set and again at
 * every restore.
 */
#include "match3/model/elements/MachineElements.h"

#include "engine/core/Random.h"

namespace Game {

using LevelConstant::CrystalBallCapacity;
using LevelConstant::RecordBoxCount;

void ElementSlotMachine::InitLotteryPool(std::vector<EffectType> pool) {
    _lotteryPool = std::move(pool);
    UpdateLotteryType();
}

void ElementSlotMachine::UpdateLotteryType() {
    constexpr size_t kCycleLength = 4;
    constexpr EffectType kAny[] = {EffectType::Single, EffectType::Bomb, EffectType::Row, EffectType::Rainbow};
    RandRowCol();
    // The index wraps at 4, so a pool of 4 repeats for ever and later entries of a longer one are
    // not reached. A pool of 2 gives both entries, then the index stays at 2 and every further
    // draw is random.
    if (_randIndex < _lotteryPool.size()) {
        LotteryEffectType = _lotteryPool[_randIndex];
        _randIndex = (_randIndex + 1) % kCycleLength;
    } else {
        LotteryEffectType = Random::Rules().Pick(kAny);
    }
}

void ElementSlotMachine::RandRowCol() {
    IsCol = Random::Rules().Bool();
}

void ElementSlotMachine::Restore() {
    // Lv3 is below the Lv4 that IsCapClear tests, so a restored machine has no cap and takes hits
    // from neighbours at once.
    Level = MaxExplodeNum = ElementLevel::Lv3;
    UpdateLotteryType();
}

ElementTeslaMachine::ElementTeslaMachine(const ElementCfg& cfg) : ElementData(cfg) {
    if (ParamArray.size() >= 2) {
        Priority = ParamArray[0];
        GoalNum = ParamArray[1];
    }
}

// While the door is shut, the largest pending hit counts as one: hits of 4 and 1 give 5 - 4 + 1 =
// 2. A sum of 0 is returned as it is, or no hits at all would count as one.
int ElementRefrigerator::GetMatchCount() const {
    int sum = 0;
    int largest = 0;
    for (const auto& [id, hits] : _waitingActions) {
        for (const auto& [type, hit] : hits) {
            sum += hit.ExplodeCount;
            largest = std::max(largest, hit.ExplodeCount);
        }
    }
    // However many cells the first hit covers, all it does is open the door.
    return IsClearDoor || sum == 0 ? sum : sum - largest + 1;
}

bool ElementRecordBox::AddProgress() {
    if (Finished || Progress >= RecordBoxCount) {
        return false;
    }
    ++Progress;
    return true;
}

bool ElementRecordBox::IsCanLocked() const {
    return !Finished && GetLockUFOCount() + Progress < RecordBoxCount;
}

bool ElementRecordBox::IsNearByClearable(const ElementData& neighbour) const {
    return Progress < RecordBoxCount && ElementData::IsNearByClearable(neighbour);
}

EliminatePriority ElementRecordBox::GetEliminatePriority() const {
    return Progress < RecordBoxCount - 1 ? EliminatePriority::Lv4 : EliminatePriority::Lv3;
}

void ElementCrystalBall::Reset() {
    Progress = 0;
    _waitingActions.clear();
}

bool ElementCrystalBall::IsCanLocked() const {
    return !IsClose && GetLockUFOCount() + Progress < CrystalBallCapacity;
}

EliminatePriority ElementCrystalBall::GetEliminatePriority() const {
    // Only the last free place raises the urgency. A full ball drops back to Lv4, whereas a full
    // record box stays at Lv3.
    return Progress == CrystalBallCapacity - 1 ? EliminatePriority::Lv3 : EliminatePriority::Lv4;
}

}  // namespace Game
