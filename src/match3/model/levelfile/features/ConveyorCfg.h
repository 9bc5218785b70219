#pragma once

#include "match3/model/TilePos.h"

namespace Game {

/// A belt that carries the elements on its cells one step after every move.
class ConveyorCfg {
public:
    ConveyorCfg() = default;
    ConveyorCfg(std::vector<TilePos> corners, bool loop);
    static ConveyorCfg Parse(std::string_view text);

    std::string CreateCfgString() const;

    /// Whether the last corner joins back to the first.
    bool Loop() const { return _loop; }
    /// The corners, as the designer placed them.
    const std::vector<TilePos>& TilePointsCfg() const { return _corners; }
    /// Every cell once, in the order of travel.
    const std::vector<TilePos>& TilePoints() const { return _cells; }
    bool Contains(TilePos cell) const;
    /// The box around the belt, which must have cells.
    TileRange Bounds() const { return TileRange::Bounding(_cells); }

protected:
    void Lay(TilePos from, TilePos to);

    bool _loop = false;
    std::vector<TilePos> _corners;
    std::vector<TilePos> _cells;
};

}  // namespace Game
