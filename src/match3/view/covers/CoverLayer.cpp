#include "match3/view/covers/CoverLayer.h"

#include "match3/model/TileConvert.h"
#include "match3/view/PuzzleLayerOrder.h"

namespace Game {

namespace Order = PuzzleLayerOrder::CoverLayerOrder;

void CoverLayer::Init(std::shared_ptr<TilePage> page) {
    InitLayer(std::move(page), PuzzleLayerOrder::CoverLayer);
    _tileWallContainer = AddContainer("TileWalls", Order::Wall);
    _topCoverContainer = AddContainer("TopCovers", Order::TopCover);
    _tilePortalContainer = AddContainer("TilePortals", Order::Portal);
    _tileGeneratorContainer = AddContainer("TileGenerators", Order::Generator);
    _tileExitContainer = AddContainer("TileExits", Order::TileExit);
    for (const TilePos cell : GetTilePage().Range()) {
        if (const TileData* tile = PlayableTile(cell)) {
            CreateTopCover(cell);
            CreateTileWalls(*tile);
            CreateTileGenerator(*tile);
            CreateTilePortal(*tile);
            CreateTileExit(*tile);
        }
    }
}

void CoverLayer::CreateTopCover(TilePos cell) {
    const TileData* tile = PlayableTile(cell);
    if (const Ref<CoverNode> node = tile ? CoverNode::Create(tile->TopCover, GetTilePage()) : nullptr) {
        if (const Ref<CoverNode> old = std::exchange(_topCoverNodes[cell], Place(node, _topCoverContainer, cell))) {
            old->Destory();
        }
    }
}

void CoverLayer::RemoveTopCoverNode(const Ref<CoverNode>& node) {
    if (node) {
        _topCoverNodes.erase(node->Cover->Pos);
    }
}

void CoverLayer::UpdateTopCover(TilePos cell) {
    if (const Ref<CoverNode> node = GetTopCoverNode(cell); node && node->Cover->Status == MatchStatus::None) {
        node->Reload(GetTilePage());
    }
}

void CoverLayer::RemoveTileWallNode(const Ref<TileWallNode>& node) {
    if (node) {
        _wallNodes.erase(EdgeOf(node->Wall->Pos, node->Wall->Direction));
    }
}

CoverLayer::Edge CoverLayer::EdgeOf(TilePos cell, TileDirection side) {
    const bool isFarSide = side == TileDirection::Down || side == TileDirection::Right;
    return isFarSide ? Edge{cell.Step(side), TileConvert::ReverseDirection(side)} : Edge{cell, side};
}

bool CoverLayer::Shows(TilePos cell, TileCoverType type) const {
    const Ref<CoverNode> node = GetTopCoverNode(cell);
    return node && node->Cover->CoverType == type;
}

void CoverLayer::CreateTileWalls(const TileData& tile) {
    for (const TileDirection side :
         {TileDirection::Up, TileDirection::Left, TileDirection::Down, TileDirection::Right}) {
        const Edge edge = EdgeOf(tile.Pos, side);
        const auto wall = tile.GetTileWall(side) ? GetTilePage().GetTileWall(edge.first, edge.second) : nullptr;
        if (wall && !_wallNodes.contains(edge)) {
            _wallNodes[edge] = Place(TileWallNode::Create(wall), _tileWallContainer, wall->Pos);
        }
    }
}

void CoverLayer::CreateTileGenerator(const TileData& tile) {
    const TileGenerator* generator =
        tile.Type == TileType::Enter ? GetTilePage().GetTileGenerator(tile.TileGeneratorID) : nullptr;
    if (!generator || generator->Cfg.Invisibility || generator->Cfg.SpecialElementOddsCfg.empty()) {
        return;
    }
    const Ref<TileGeneratorNode> node =
        Place(TileGeneratorNode::Create(generator->Cfg), _tileGeneratorContainer, tile.Pos);
    node->SetRotation2D(TileConvert::GetTiGravityRotation(tile.Gravity));
    _tileGeneratorNodes[tile.Pos] = node;
}

void CoverLayer::CreateTilePortal(const TileData& tile) {
    if (tile.TilePortalEnter) {
        const Ref<PortalNode> mouth = PortalNode::Create(PortalNode::Mouth::Exit, tile.Gravity);
        _portalExitNodes[tile.Pos] = Place(mouth, _tilePortalContainer, tile.TilePortalEnter->TilePosExit);
    }
    if (tile.TilePortalExit) {
        const Ref<PortalNode> mouth = PortalNode::Create(PortalNode::Mouth::Enter, tile.Gravity);
        _portalEnterNodes[tile.Pos] = Place(mouth, _tilePortalContainer, tile.TilePortalExit->TilePosEnter);
    }
}

void CoverLayer::CreateTileExit(const TileData& tile) {
    if (tile.Type == TileType::Exit) {
        const Ref<ZDNode> mark = Instantiate("GameScene/Tiles/TileExitNode")->Add<ZDNode>();
        Place(mark, _tileExitContainer, tile.Pos)->SetRotation2D(TileConvert::GetTiGravityRotation(tile.Gravity));
    }
}

}  // namespace Game
