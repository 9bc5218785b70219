#pragma once

#include "match3/view/tiles/PageLayer.h"

namespace Game {

class JigsawCfg;

/// The backdrop of one cell of a jigsaw of any shape: four quarters, and seams toward its right and lower neighbours.
class JigsawBg final : public ZDNode {
public:
    TilePos Cell;

    static Ref<JigsawBg> Create(TilePos cell, const JigsawCfg& jigsaw);

private:
    void CreateBgSpirte(const JigsawCfg& jigsaw, TilePos toward, float degreesIfRounded);
    void CreateBgLineSpirte(const JigsawCfg& jigsaw, TileDirection side);
};

}  // namespace Game
