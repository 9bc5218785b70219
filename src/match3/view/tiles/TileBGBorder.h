#pragma once

#include "match3/view/tiles/PageLayer.h"

namespace Game {

/// The pieces of the board's frame that lie on one empty cell.
class TileBGBorder final : public ZDNode {
public:
    /// None for a cell with no tile around it.
    static Ref<TileBGBorder> Create(const TilePageCfg& page, TilePos cell);

private:
    enum class TileBorderCorner { None, Out, In };

    /// `toward` is the step to the diagonal neighbour.
    static TileBorderCorner CornerState(const TilePageCfg& page, TilePos cell, TilePos toward);
    void AddCorners(const TilePageCfg& page, TilePos cell);
    void AddBars(const TilePageCfg& page, TilePos cell);
};

}  // namespace Game
