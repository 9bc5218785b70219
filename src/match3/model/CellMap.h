#pragma once

#include <vector>

#include "match3/model/TilePos.h"

namespace Game {

/// A pointer-like value for each cell of a page. A cell that was never set, or lies off the page, holds nothing.
/// Looking a cell up is the commonest thing the board does, so this is a plain array rather than a map.
template <class Pointer>
class CellMap {
public:
    const Pointer& operator[](TilePos cell) const {
        return cell.IsValid() && Index(cell) < _cells.size() ? _cells[Index(cell)] : _nothing;
    }

    void Set(TilePos cell, Pointer value) {
        if (!cell.IsValid()) {
            return;
        }
        if (Index(cell) >= _cells.size()) {
            _cells.resize(Index({cell.Row + 1, 0}));
        }
        _cells[Index(cell)] = std::move(value);
    }

    void Remove(TilePos cell) { Set(cell, Pointer()); }
    void Clear() { _cells.clear(); }

private:
    static size_t Index(TilePos cell) { return cell.Row * LevelConstant::MaxTileColNum + cell.Col; }

    std::vector<Pointer> _cells;
    Pointer _nothing{};
};

}  // namespace Game
