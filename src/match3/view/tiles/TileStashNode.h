#pragma once

#include "engine/tween/Tween.h"
#include "match3/view/tiles/PageLayer.h"

namespace Game {

/// An envelope that lies hidden under the covers of a block of tiles.
class TileStashNode final : public ZDNode {
public:
    static Ref<TileStashNode> Create(const TileStash& stash);

    TileStash Stash;
    Ref<ZDSprite> EnvelopeSprite;

    /// Lifts the envelope and shrinks it to the size of a piece, ready for its flight.
    Tween PlayRise();
    void Destory() { Node().Destroy(); }
};

}  // namespace Game
