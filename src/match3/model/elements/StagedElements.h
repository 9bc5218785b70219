#pragma once

// Obstacles that answer differently from one stage of their life to the next.

#include "match3/model/elements/ElementData.h"

namespace Game {

/// A candle or a candy box, which a neighbouring match only hits at its last level.
class ElementLastLevelNear final : public ElementData {
public:
    using ElementData::ElementData;

    bool IsNearByClearable(const ElementData& neighbour) const override {
        return Level == ElementLevel::Lv1 && ElementData::IsNearByClearable(neighbour);
    }
};

class ElementChocolate final : public ElementData {
public:
    using ElementData::ElementData;

    bool IsStatusMatchable(bool) const override { return Status != MatchStatus::Clearing; }
};

/// Opens and closes with the rounds, and can only be hit while open.
class ElementCroissant final : public ElementData {
public:
    bool IsAlwaysOpen = false;

    using ElementData::ElementData;

    bool IsClose() const { return Level == ElementLevel::Lv2; }
    bool IsCanLocked() const override { return !IsClose() && ElementData::IsCanLocked(); }

    bool IsStatusMatchable(bool isExchanged) const override {
        return !IsClose() && ElementData::IsStatusMatchable(isExchanged);
    }

    bool IsNearByClearable(const ElementData& neighbour) const override {
        return !IsClose() && ElementData::IsNearByClearable(neighbour);
    }
};

/// One cell of a shelf. Once its plate is gone it stays, until the whole shelf is empty.
class ElementShelf final : public ElementData {
public:
    using ElementData::ElementData;

    bool IsClear() const { return Level == ElementLevel::Lv1; }
    bool IsStatusMatchable(bool) const override { return !IsClear() && GetMatchCount() < MaxExplodeNum - 1; }

    bool IsCanLocked() const override {
        return !IsClear() && !IsBeingCleared() && GetLockUFOCount() < MaxExplodeNum - 1;
    }

    bool IsNearByClearable(const ElementData& neighbour) const override {
        return !IsClear() && ElementData::IsNearByClearable(neighbour);
    }
};

/// Stands up again by one level in every round without a hit.
class ElementTarget final : public ElementData {
public:
    using ElementData::ElementData;

    void Restore() { MaxExplodeNum = ++Level; }
};

/// A record, which nothing can hit while it is still flying out of its box.
class ElementRecord final : public ElementData {
public:
    using ElementData::ElementData;

    bool IsClearable() const override { return Status != MatchStatus::Borning && ElementData::IsClearable(); }

    bool IsNearByClearable(const ElementData& neighbour) const override {
        return Status != MatchStatus::Borning && ElementData::IsNearByClearable(neighbour);
    }
};

/// A case of dog food, lying or standing. It falls but cannot be swapped.
class ElementDogFood final : public ElementData {
public:
    using ElementData::ElementData;

    bool IsMoveable() const override { return true; }
    bool IsExchangeable() const override { return false; }
    bool IsClearable() const override { return Status != MatchStatus::Borning && ElementData::IsClearable(); }

    bool IsStatusMatchable(bool isExchanged) const override {
        const bool isFlying = Type == ElementType::DogFoodCol && Status == MatchStatus::Borning;
        return !isFlying && ElementData::IsStatusMatchable(isExchanged);
    }
};

class ElementMagicHat final : public ElementData {
public:
    using ElementData::ElementData;

    EffectType GetCreateEffectType() const { return Effect == EffectType::None ? EffectType::Bomb : Effect; }
};

}  // namespace Game
