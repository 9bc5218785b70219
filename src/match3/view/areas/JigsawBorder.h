#pragma once

#include "match3/view/tiles/PageLayer.h"

namespace Game {

class JigsawCfg;

/// One cell's share of the outline of a jigsaw of any shape.
class JigsawBorder final : public ZDNode {
public:
    TilePos Cell;

    static Ref<JigsawBorder> Create(TilePos cell, const JigsawCfg& jigsaw);

private:
    enum class JigsawCorner { None, Out, In };

    /// How the outline turns at a corner of the cell. `toward` is the step to the diagonal neighbour.
    JigsawCorner CornerAt(const JigsawCfg& jigsaw, TilePos toward) const;
    void CreateBorderCorner(const JigsawCfg& jigsaw, TilePos toward, float degrees);
    void CreateBorderBar(const JigsawCfg& jigsaw, TilePos side, float degrees);
};

}  // namespace Game
