#pragma once

#include <algorithm>
#include <span>

#include "match3/model/TilePos.h"

namespace Game {

/// Moves `start`, and every cell joined to it side by side, from `remaining` to `piece`, depth first.
inline void TakeConnectedCells(TilePos start, std::span<const TileDirection> order, std::vector<TilePos>& remaining,
                               std::vector<TilePos>& piece) {
    if (std::erase(remaining, start) == 0) {
        return;
    }
    piece.push_back(start);
    for (const TileDirection side : order) {
        TakeConnectedCells(start.Step(side), order, remaining, piece);
    }
}

}  // namespace Game
