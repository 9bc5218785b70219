#pragma once

#include "match3/view/tiles/PageLayer.h"

namespace Game {

/// An envelope that lies hidden under the covers of a block of tiles.
class TileStashNode final : public ZDNode {
public:
    static Ref<TileStashNode> Create(const TileStash& stash);

    TileStash Stash;
    Ref<ZDSprite> EnvelopeSprite;

    void Destory() { Node().Destroy(); }
};

}  // namespace Game
