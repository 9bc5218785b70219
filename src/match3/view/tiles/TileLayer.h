#pragma once

#include "match3/view/covers/CoverNode.h"
#include "match3/view/effects/NodeType.h"
#include "match3/view/tiles/TileStashNode.h"

namespace Game {

/// What lies under the elements: the tiles and their frame, belts, stashes, and carpet, jam, grass and petals.
class TileLayer final : public PageLayer {
public:
    void Init(std::shared_ptr<TilePage> page);

    /// Makes the cover node of a tile anew from its data; none for a tile without a cover.
    Ref<CoverNode> CreateTileCover(TilePos cell);
    Ref<CoverNode> GetTileCoverNode(TilePos cell) const { return Lookup(_tileCoverNodes, cell); }
    /// These two only forget the node.
    void RemoveTileCoverNode(const Ref<CoverNode>& node);
    void RemoveTileStashNode(const Ref<TileStashNode>& node);
    Ref<TileStashNode> GetTileStashNode(TilePos cell) const { return Lookup(_tileStashNodes, cell); }

    /// These join a tile's cover to its neighbours again.
    void UpdateCoverCarpet(TilePos cell);
    void UpdateCoverJam(TilePos cell);
    void UpdateCoverJamAround(TilePos centre);

    void CreateJamSpreadAnimation2(TilePos cell);
    void CreateJamExplodeAnimation(TilePos cell) { PlayJam(cell, "Explode"); }
    /// The tiles that a bush sows, given its top-left one.
    static TileRange BushReach(TilePos pivot) { return TileRange::Block(pivot + TilePos{-1, -1}, 4, 4); }
    void PlayAnimationBushCreateGrass(TilePos pivot);
    void PlayAnimationCreatePetal(TilePos centre);

    /// Above everything else of this layer.
    void AddNodeInLayer(const Ref<ZDNode>& node, Keep keep);
    void AddNodeInLayer(const Ref<ZDNode>& node, TilePos cell, int width = 1, int height = 1);

private:
    void PlayJam(TilePos cell, std::string_view clip);
    void PlaySpread(NodeType type, TilePos pivot, TileRange reach);
    bool ShowsGrowth(TilePos cell, bool isPetal) const;
    void CreateTiles();
    void CreateTileStash(const TileData& tile);

    Ref<ZDNode> _tileStashContainer;
    Ref<ZDNode> _tileCoverContainer;
    Ref<ZDNode> _jamAnimationContainer;
    Ref<ZDNode> _tileAnimationContainer;
    std::map<TilePos, Ref<TileStashNode>> _tileStashNodes;
    std::map<TilePos, Ref<CoverNode>> _tileCoverNodes;
};

}  // namespace Game
