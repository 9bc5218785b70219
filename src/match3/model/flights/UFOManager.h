#pragma once

#include "match3/model/flights/UFOData.h"

namespace Game {

/// The flights that are in the air over a board, and the cells and kinds that they have claimed.
class UFOManager {
public:
    using Flight = std::shared_ptr<UFOData>;

    bool IsEmpty() const { return _ufos.empty(); }
    /// In the order in which they started.
    const std::vector<Flight>& Flights() const { return _ufos; }
    Flight GetUFO(int ufoID) const;
    /// Calls back with every flight that steers for a point.
    void ForeachUFO(Vec2 position, const std::function<void(const Flight&)>& callback) const;

    /// Claims the flight's first target cell, which stays claimed if it turns elsewhere.
    void AddUFO(Flight ufo);
    /// When the last flight has gone, so have all claims, and "GameEvent_UFOClean" is posted.
    void RemoveUFO(int ufoID);

    /// Books a flight against the goal of a kind that can be hit again and again.
    void AddUFO(int ufoID, ElementType lockType) { _flyingUFOs.emplace(lockType, ufoID); }
    void Remove(int ufoID, ElementType lockType) { _flyingUFOs.erase({lockType, ufoID}); }
    int GetUFOCount(ElementType lockType) const;
    /// The flights whose target is of that kind.
    int GetUFOCountByElementType(ElementType type) const;

    void LockTile(TilePos cell, int ufoID) { _tileUFOs.emplace(cell, ufoID); }
    void RemoveLockTile(TilePos cell, int ufoID) { _tileUFOs.erase({cell, ufoID}); }
    int GetLockTileUFOCount(TilePos cell) const;

private:
    void DispatchUFOClean();

    std::vector<Flight> _ufos;
    std::set<std::pair<ElementType, int>> _flyingUFOs;
    std::set<std::pair<TilePos, int>> _tileUFOs;
};

}  // namespace Game
