#pragma once

#include "match3/model/TilePos.h"

namespace Game {

/// Sits on the effect of a spreading cover, which has one growing piece for each tile that the cover may reach.
/// The pieces are the object's children: the ring around the plant clockwise from its upper left, then a flower's own
/// tile (a bush's own tiles grow nothing).
class SpreadController : public Component {
public:
    /// The piece at an offset from the plant's top-left tile, or -1.
    int GetTileIndex(TilePos offset) const;
    void SetShowTile(TilePos offset) { SetTile(offset, true); }
    void SetEmptyTile(TilePos offset) { SetTile(offset, false); }

protected:
    explicit SpreadController(int plantSize) : _plantSize(plantSize) {}

private:
    void SetTile(TilePos offset, bool isShown);

    int _plantSize;
};

class BushGrassController final : public SpreadController {
public:
    BushGrassController() : SpreadController(2) {}
};

class HydrangeaController final : public SpreadController {
public:
    HydrangeaController() : SpreadController(1) {}
};

}  // namespace Game
