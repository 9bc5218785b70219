#pragma once

// Elements that must be opened before they work, or that send things out when hit.

#include "match3/model/elements/ElementData.h"

namespace Game {

/// Pays out special pieces after three hits and starts again. Only explosions can knock its cap off.
class ElementSlotMachine final : public ElementData {
public:
    bool InRestore = false;
    /// What the next payout is, and whether its rockets stand upright.
    EffectType LotteryEffectType = EffectType::None;
    bool IsCol = false;

    using ElementData::ElementData;

    void InitLotteryPool(std::vector<EffectType> pool);
    void UpdateLotteryType();
    void RandRowCol();
    void Restore();
    bool IsCapClear() const { return Level < ElementLevel::Lv4; }

    bool IsStatusMatchable(bool isExchanged) const override {
        return !InRestore && ElementData::IsStatusMatchable(isExchanged);
    }

    bool IsNearByClearable(const ElementData& neighbour) const override {
        return IsCapClear() && ElementData::IsNearByClearable(neighbour);
    }

private:
    std::vector<EffectType> _lotteryPool;
    size_t _randIndex = 0;
};

/// Stays capped until it has been charged with enough tesla balls.
class ElementTeslaMachine final : public ElementData {
public:
    /// The machine with the lowest number is charged first.
    int Priority = 0;
    int GoalNum = 0;
    int CollectCount = 0;
    bool IsDestoryDoor = false;

    explicit ElementTeslaMachine(const ElementCfg& cfg);

    void GoalCollect(int count) { CollectCount += count; }
    bool IsGoalCollected() const { return CollectCount >= GoalNum; }
    void DestoryDoor() { IsDestoryDoor = true; }
    bool IsCanLocked() const override { return IsDestoryDoor && ElementData::IsCanLocked(); }

    bool IsStatusMatchable(bool isExchanged) const override {
        return IsDestoryDoor && ElementData::IsStatusMatchable(isExchanged);
    }

    bool IsNearByClearable(const ElementData& neighbour) const override {
        return IsDestoryDoor && ElementData::IsNearByClearable(neighbour);
    }
};

/// The first hit opens the door; after that, every cell that is hit gives up a can.
class ElementRefrigerator final : public ElementData {
public:
    bool IsClearDoor = false;

    using ElementData::ElementData;

    int GetMatchCount() const override;
    int GetOnceExplodeNum() const override { return IsClearDoor ? std::min(MaxExplodeNum, Width * Height) : 1; }
};

/// Launches records after every third hit, until their goal is met.
class ElementRecordBox final : public ElementData {
public:
    bool Finished = false;
    int Progress = 0;

    using ElementData::ElementData;

    /// Answers whether there was room for the hit.
    bool AddProgress();
    bool IsStatusMatchable(bool) const override { return !Finished; }
    bool IsCanLocked() const override;
    bool IsNearByClearable(const ElementData& neighbour) const override;
    EliminatePriority GetEliminatePriority() const override;
};

/// Launches bow ties after every third hit, until it closes.
class ElementCrystalBall final : public ElementData {
public:
    bool IsClose = false;
    int Progress = 0;

    using ElementData::ElementData;

    /// Empties the ball and drops every pending hit.
    void Reset();
    bool IsStatusMatchable(bool) const override { return !IsClose; }
    bool IsCanLocked() const override;
    EliminatePriority GetEliminatePriority() const override;
};

/// A speaker or a cookie tube: every hit sends something to the goal panel, until that goal is met.
class ElementDispenser final : public ElementData {
public:
    bool Finished = false;

    using ElementData::ElementData;

    bool IsStatusMatchable(bool) const override { return !Finished; }
    bool IsCanLocked() const override { return !Finished; }

    bool IsNearByClearable(const ElementData& neighbour) const override {
        return !Finished && ElementData::IsNearByClearable(neighbour);
    }
};

using ElementSpeaker = ElementDispenser;
using ElementCookieTube = ElementDispenser;

}  // namespace Game
