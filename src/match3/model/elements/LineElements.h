#pragma once

// Elements that lie along a line of cells.

#include "match3/model/elements/ElementData.h"

namespace Game {

/// A candy bar or a column: every hit takes a cell off its far end, until only the start is left.
class ElementCandyBar final : public ElementData {
public:
    explicit ElementCandyBar(const ElementCfg& cfg);

    std::vector<TilePos> Points() const override { return _tilePoints; }
    int Length() const { return static_cast<int>(_tilePoints.size()); }
    void Explode();

    bool IsNearByClearable(const ElementData& neighbour) const override {
        return Length() > 1 && ElementData::IsNearByClearable(neighbour);
    }

    EliminatePriority GetEliminatePriority() const override {
        return Length() == 2 ? EliminatePriority::Lv2 : EliminatePriority::Lv4;
    }

private:
    std::vector<TilePos> _tilePoints;
};

using ElementColumn = ElementCandyBar;

class ElementElectricCurrent;

/// The pieces that one current still has. They share this record, so it only refers to them weakly.
class ElectricCurrentData {
public:
    void AddElectricCurrent(const std::shared_ptr<ElementElectricCurrent>& piece);
    void RemoveElectricCurrent(int key) { _pieces.erase(key); }
    int Length() const { return static_cast<int>(_pieces.size()); }
    int GetLockUFOCount() const;

private:
    std::map<int, std::weak_ptr<ElementElectricCurrent>> _pieces;
};

/// One cell of an electric current. Only the two ends can be hit.
class ElementElectricCurrent final : public ElementData {
public:
    bool IsHead = false;
    bool IsTail = false;
    std::shared_ptr<ElectricCurrentData> Current;

    using ElementData::ElementData;

    bool IsEnd() const { return IsHead || IsTail; }
    bool IsStatusMatchable(bool isExchanged) const override;
    bool IsCanLocked() const override;
    EliminatePriority GetEliminatePriority() const override;

    bool IsNearByClearable(const ElementData& neighbour) const override {
        return IsEnd() && ElementData::IsNearByClearable(neighbour);
    }
};

}  // namespace Game
