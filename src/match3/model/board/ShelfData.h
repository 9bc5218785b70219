#pragma once

#include <algorithm>

#include "match3/model/TilePos.h"

namespace Game {

/// The plates still standing on one shelf.
class ShelfData {
public:
    explicit ShelfData(const std::vector<TilePos>& cells) : _plates(cells), _cells(cells) {}

    int Count() const { return static_cast<int>(_plates.size()); }
    bool IsAllClear() const { return _plates.empty(); }
    /// Answers whether a plate stood there.
    bool ClearPlate(TilePos cell) { return std::erase(_plates, cell) > 0; }
    /// Whether the shelf covers the cell, with or without a plate.
    bool HasPlate(TilePos cell) const { return std::ranges::find(_cells, cell) != _cells.end(); }
    bool IsSameLastOneCol(int col) const {
        return !IsAllClear() && std::ranges::count(_plates, col, &TilePos::Col) == Count();
    }

private:
    std::vector<TilePos> _plates;
    std::vector<TilePos> _cells;
};

}  // namespace Game
