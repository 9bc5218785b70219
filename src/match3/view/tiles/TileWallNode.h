#pragma once

#include "match3/view/tiles/PageLayer.h"

namespace Game {

/// A wall on one edge of a tile.
class TileWallNode final : public ZDNode {
public:
    static Ref<TileWallNode> Create(std::shared_ptr<TileWall> wall);

    std::shared_ptr<TileWall> Wall;
    Ref<ZDSprite> WallSprite;

    /// Shows the wall while it has a level left.
    void UpdateWallSprite();
    void Destory() { Node().Destroy(); }
};

}  // namespace Game
