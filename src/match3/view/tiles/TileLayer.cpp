#include "match3/view/tiles/TileLayer.h"

#include "match3/view/PuzzleLayerOrder.h"
#include "match3/view/tiles/ConveyorNode.h"
#include "match3/view/tiles/TileBGBorder.h"

namespace Game {

namespace Order = PuzzleLayerOrder::TileLayerOrder;

void TileLayer::Init(std::shared_ptr<TilePage> page) {
    InitLayer(std::move(page), PuzzleLayerOrder::TileLayer);
    CreateTiles();
    _tileStashContainer = AddContainer("TileStashs", Order::TileStash);
    _tileCoverContainer = AddContainer("TileCovers", Order::TileCover);
    _tileAnimationContainer = AddContainer("TileAnimation", Order::TileAnimation);
    for (const TilePos cell : GetTilePage().Range()) {
        if (const TileData* tile = PlayableTile(cell)) {
            CreateTileStash(*tile);
            CreateTileCover(cell);
        }
    }
    const Ref<ZDNode> conveyors = AddContainer("Conveyors", Order::Conveyor);
    for (const ConveyorCfg& belt : GetTilePage().GetTilePageCfg().ConveyorCfgs) {
        Place(ConveyorNode::Create(belt), conveyors, belt.Bounds());
    }
}

Ref<CoverNode> TileLayer::CreateTileCover(TilePos cell) {
    const TileData* tile = PlayableTile(cell);
    const Ref<CoverNode> node = tile ? CoverNode::Create(tile->Cover, GetTilePage()) : nullptr;
    if (!node) {
        return nullptr;
    }
    if (const Ref<CoverNode> old = std::exchange(_tileCoverNodes[cell], node)) {
        old->Destory();
    }
    return Place(node, _tileCoverContainer, cell);
}

void TileLayer::RemoveTileCoverNode(const Ref<CoverNode>& node) {
    if (node) {
        _tileCoverNodes.erase(node->Cover->Pos);
    }
}

void TileLayer::RemoveTileStashNode(const Ref<TileStashNode>& node) {
    std::erase_if(_tileStashNodes, [&](const auto& entry) { return entry.second == node; });
}

void TileLayer::UpdateCoverCarpet(TilePos cell) {
    const Ref<CoverNode> node = GetTileCoverNode(cell);
    if (node && GetTilePage().IsCoveredCarpet(cell) && node->Cover->Status == MatchStatus::None) {
        node->Reload(GetTilePage());
    }
}

void TileLayer::UpdateCoverJam(TilePos cell) {
    if (const Ref<CoverNode> node = GetTileCoverNode(cell); node && GetTilePage().IsTileCoverJam(cell)) {
        node->Reload(GetTilePage());
    }
}

void TileLayer::AddNodeInLayer(const Ref<ZDNode>& node, Keep keep) {
    if (node && _tileAnimationContainer) {
        node->Node().SetParent(_tileAnimationContainer->Node(), keep);
    }
}

void TileLayer::AddNodeInLayer(const Ref<ZDNode>& node, TilePos cell, int width, int height) {
    if (node && _tileAnimationContainer) {
        Place(node, _tileAnimationContainer, TileRange::Block(cell, width, height));
    }
}

void TileLayer::CreateTiles() {
    const Ref<ZDNode> tiles = AddContainer("TileBGNodes", Order::TileBGNode);
    const Ref<ZDNode> borders = AddContainer("TileBGBorders", Order::TileBGBorder);
    const TileRange& range = GetTilePage().Range();
    for (const TilePos cell : TileRange{range.First + TilePos{-1, -1}, range.Last + TilePos{1, 1}}) {
        if (PlayableTile(cell)) {
            AddBoardSprite(tiles->Node(), "Tile-TileBg_01", GetTilePosition(cell))->Node().SetName("TileBGNode");
        } else if (const Ref<TileBGBorder> border = TileBGBorder::Create(GetTilePage().GetTilePageCfg(), cell)) {
            Place(border, borders, cell);
        }
    }
}

void TileLayer::CreateTileStash(const TileData& tile) {
    if (!tile.Stash || tile.Stash->Pos != tile.Pos) {
        return;
    }
    const Ref<TileStashNode> node = Place(TileStashNode::Create(*tile.Stash), _tileStashContainer, tile.Stash->Area());
    for (const TilePos cell : tile.Stash->Area()) {
        _tileStashNodes[cell] = node;
    }
}

}  // namespace Game
