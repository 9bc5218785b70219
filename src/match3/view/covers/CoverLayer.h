#pragma once

#include "match3/view/areas/CurtainNode.h"
#include "match3/view/areas/JigsawNode.h"
#include "match3/view/covers/CoverNode.h"
#include "match3/view/covers/ScarfNode.h"
#include "match3/view/tiles/PortalNode.h"
#include "match3/view/tiles/TileGeneratorNode.h"
#include "match3/view/tiles/TileWallNode.h"

namespace Game {

/// What lies over the elements and between the tiles: hay, walls, scarves, curtains, jigsaws and marks.
class CoverLayer final : public PageLayer {
public:
    void Init(std::shared_ptr<TilePage> page);

    void CreateTopCover(TilePos cell);
    Ref<CoverNode> GetTopCoverNode(TilePos cell) const { return Lookup(_topCoverNodes, cell); }
    /// Only forgets the node, as does RemoveTileWallNode.
    void RemoveTopCoverNode(const Ref<CoverNode>& node);
    /// Joins a cell's cover to its neighbours again.
    void UpdateTopCover(TilePos cell);
    /// These go by the node, not by the page.
    bool IsTileCoveredHay(TilePos cell) const { return Shows(cell, TileCoverType::Ice); }
    bool IsTileCoveredWall(TilePos cell) const { return Shows(cell, TileCoverType::Wall); }

    /// A wall is found from either of its two tiles.
    Ref<TileWallNode> GetTileWallNode(TilePos cell, TileDirection side) const {
        return Lookup(_wallNodes, EdgeOf(cell, side));
    }
    void RemoveTileWallNode(const Ref<TileWallNode>& node);

    Ref<TileGeneratorNode> GetTileGeneratorNode(TilePos cell) const { return Lookup(_tileGeneratorNodes, cell); }
    Ref<PortalNode> GetPortalEnterNode(TilePos cell) const { return Lookup(_portalEnterNodes, cell); }
    Ref<PortalNode> GetPortalExitNode(TilePos cell) const { return Lookup(_portalExitNodes, cell); }

    void CreateScarf(const std::shared_ptr<ScarfData>& scarf);
    Ref<ScarfNode> GetScarfNode(TilePos cell) const { return Lookup(_scarfNodes, cell); }
    void RemoveScarfNode(TilePos cell) { _scarfNodes.erase(cell); }

    void CreateJigsawNode(const std::shared_ptr<JigsawData>& jigsaw);
    /// Takes in a jigsaw made elsewhere, after those already there.
    void SetJigsawNode(const Ref<JigsawNode>& node);
    Ref<JigsawNode> GetJigsawNode(TilePos cell) const;
    /// The first jigsaw with a cell that no piece is flying to yet.
    Ref<JigsawNode> GetActiveJigsawNode() const;
    void RemoveJigsawNode(const Ref<JigsawNode>& node) { std::erase(_jigsawNodes, node); }

    void CreateCurtainNode(const std::shared_ptr<CurtainData>& curtain);
    void SetCurtainNode(const Ref<CurtainNode>& node);
    Ref<CurtainNode> GetCurtainNode(const CurtainData& curtain) const;
    /// The curtain over a cell, until it is removed.
    Ref<CurtainNode> GetCurtainNode(TilePos cell) const;
    void RemoveCurtain(const Ref<CurtainNode>& node) { std::erase(_curtainNodes, node); }

private:
    /// The upper or the left side of a cell.
    using Edge = std::pair<TilePos, TileDirection>;

    static Edge EdgeOf(TilePos cell, TileDirection side);
    bool Shows(TilePos cell, TileCoverType type) const;
    void CreateTileWalls(const TileData& tile);
    void CreateTileGenerator(const TileData& tile);
    void CreateTilePortal(const TileData& tile);
    void CreateTileExit(const TileData& tile);

    Ref<ZDNode> _topCoverContainer;
    Ref<ZDNode> _tileWallContainer;
    Ref<ZDNode> _tilePortalContainer;
    Ref<ZDNode> _tileGeneratorContainer;
    Ref<ZDNode> _tileExitContainer;
    std::map<TilePos, Ref<CoverNode>> _topCoverNodes;
    std::map<TilePos, Ref<TileGeneratorNode>> _tileGeneratorNodes;
    std::map<TilePos, Ref<PortalNode>> _portalEnterNodes;
    std::map<TilePos, Ref<PortalNode>> _portalExitNodes;
    Ref<ZDNode> _scarfNodeContainer;
    Ref<ZDNode> _jigsawNodeContainer;
    Ref<ZDNode> _curtainContainer;
    std::map<TilePos, Ref<ScarfNode>> _scarfNodes;
    std::vector<Ref<JigsawNode>> _jigsawNodes;
    std::vector<Ref<CurtainNode>> _curtainNodes;
    std::map<Edge, Ref<TileWallNode>> _wallNodes;
};

}  // namespace Game
