/*
 * Builds and keeps the floor of the board: tile backgrounds, frame, stashes, covers and belts.
 * Init creates the containers and fills them from the page, and the maps of cover and stash nodes
 * then let later calls find a node by its cell. The update methods reload covers already there,
 * while PlayJam and PlaySpread put short effects on top and schedule their removal. PlayableTile
 * is the common gate, so cells without a playable tile get no background, stash, cover or growth.
 */
#include "match3/view/tiles/TileLayer.h"

#include "framework/runtime/ZDScheduler.h"
#include "match3/view/PuzzleLayerOrder.h"
#include "match3/view/board/BoardFeedback.h"
#include "match3/view/effects/AnimationPools.h"
#include "match3/view/effects/NodePoolManager.h"
#include "match3/view/tiles/ConveyorNode.h"
#include "match3/view/tiles/SpreadController.h"
#include "match3/view/tiles/TileBGBorder.h"

namespace Game {

namespace Order = PuzzleLayerOrder::TileLayerOrder;

void TileLayer::Init(std::shared_ptr<TilePage> page) {
    // Comes first, because the containers need the sorting layer and the cell loops need the page.
    InitLayer(std::move(page), PuzzleLayerOrder::TileLayer);
    CreateTiles();
    _tileStashContainer = AddContainer("TileStashs", Order::TileStash);
    _tileCoverContainer = AddContainer("TileCovers", Order::TileCover);
    _tileAnimationContainer = AddContainer("TileAnimation", Order::TileAnimation);
    for (const TilePos cell : GetTilePage().Range()) {
        if (const TileData* tile = PlayableTile(cell)) {
            // The stash and cover containers must exist by now, as both calls place their nodes
            // into them.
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
    // Leaves before the map is touched, so a cell that yields no new node keeps the one it had.
    if (!node) {
        return nullptr;
    }
    // The map holds one cover for each cell, so the node that is replaced is destroyed here.
    if (const Ref<CoverNode> old = std::exchange(_tileCoverNodes[cell], node)) {
        old->Destory();
    }
    return Place(node, _tileCoverContainer, cell);
}

void TileLayer::RemoveTileCoverNode(const Ref<CoverNode>& node) {
    if (node) {
        // Only the map entry goes, found by the cover's position. The node itself is not destroyed
        // here.
        _tileCoverNodes.erase(node->Cover->Pos);
    }
}

void TileLayer::RemoveTileStashNode(const Ref<TileStashNode>& node) {
    // One stash node is entered under each cell of its area, so the search goes by node: a stash
    // of two by two loses four entries.
    std::erase_if(_tileStashNodes, [&](const auto& entry) { return entry.second == node; });
}

void TileLayer::UpdateCoverCarpet(TilePos cell) {
    const Ref<CoverNode> node = GetTileCoverNode(cell);
    // A carpet whose cover has any status other than None is left as it is.
    if (node && GetTilePage().IsCoveredCarpet(cell) && node->Cover->Status == MatchStatus::None) {
        node->Reload(GetTilePage());
    }
}

void TileLayer::UpdateCoverJam(TilePos cell) {
    if (const Ref<CoverNode> node = GetTileCoverNode(cell); node && GetTilePage().IsTileCoverJam(cell)) {
        node->Reload(GetTilePage());
    }
}

void TileLayer::UpdateCoverJamAround(TilePos centre) {
    // Takes in the centre and its eight neighbours. UpdateCoverJam passes over those without jam.
    for (const TilePos cell : TileRange::Around(centre, 1)) {
        UpdateCoverJam(cell);
    }
}

void TileLayer::CreateJamSpreadAnimation2(TilePos cell) {
    BoardFeedback::Play(SoundEffect::ElementJam);
    PlayJam(cell, "Spread");
}

void TileLayer::PlayJam(TilePos cell, std::string_view clip) {
    constexpr float kSeconds = 0.5f;
    // Made on first use, so a board on which no jam is played never gets this container.
    if (!_jamAnimationContainer) {
        _jamAnimationContainer = AddContainer("JamAnimations", Order::JamAnimation);
    }
    if (const Ref<AnimationNode> jam = AnimationPools::Instance().Spawn(AnimationType::Jam)) {
        Place(jam, _jamAnimationContainer, cell)->PlayClip(clip);
        // The node returns to the pool after half a second whatever the clip is doing, so a clip
        // has to fit into that time.
        AnimationPools::Instance().DelayRecycle(jam, kSeconds);
    }
}

void TileLayer::PlayAnimationBushCreateGrass(TilePos pivot) {
    PlaySpread(NodeType::BushCreateGrass, pivot, BushReach(pivot));
}

void TileLayer::PlayAnimationCreatePetal(TilePos centre) {
    BoardFeedback::Play(SoundEffect::HydrangeaExplode);
    PlaySpread(NodeType::HydrangeaCreatePetal, centre, TileRange::Around(centre, 1));
}

void TileLayer::PlaySpread(NodeType type, TilePos pivot, TileRange reach) {
    constexpr float kSeconds = 2;
    const Ref<ZDNode> effect = NodePoolManager::Instance().GetZDNode(type);
    if (!effect) {
        return;
    }
    const Ref<SpreadController> pieces = effect->Get<SpreadController>();
    for (const TilePos cell : reach) {
        // Offsets count from the pivot, as the controller expects: with the pivot at (5, 5), cell
        // (4, 4) gives (-1, -1), which is piece 0.
        const TilePos offset{cell.Row - pivot.Row, cell.Col - pivot.Col};
        // Pieces are switched off as well as on, because a pooled effect may still show the choice
        // from its last use.
        ShowsGrowth(cell, type == NodeType::HydrangeaCreatePetal) ? pieces->SetShowTile(offset)
                                                                  : pieces->SetEmptyTile(offset);
    }
    Place(effect, _tileAnimationContainer, reach);
    if (type == NodeType::HydrangeaCreatePetal) {
        // The petals are not handed back: the node goes once they have settled.
        ZDScheduler::Instance().PerformCallback(Bind(effect, [&node = effect->Node()] { node.Destroy(); }), kSeconds);
    } else {
        NodePoolManager::Instance().DelayRecycle(type, &effect->Node(), kSeconds);
    }
}

bool TileLayer::ShowsGrowth(TilePos cell, bool isPetal) const {
    using enum ElementType;
    const TileData* tile = PlayableTile(cell);
    // Cells beyond the page or without a playable tile also end here, so a plant at the rim grows
    // nothing outwards.
    if (!tile || GetTilePage().IsCovered(cell)) {
        return false;
    }
    // A petal does not grow where one already lies or where a cover is just being created. Grass
    // is not held back by this.
    if (isPetal && tile->Cover && (tile->Cover->CoverType == TileCoverType::Petal || tile->Cover->Creating)) {
        return false;
    }
    const ElementPtr& element = GetTilePage().GetElementAt(cell);
    return !element || (element->Type != Speaker && element->Type != RecordBox && element->Type != CrystalBall);
}

void TileLayer::AddNodeInLayer(const Ref<ZDNode>& node, Keep keep) {
    // Before Init has made the container, the call does nothing.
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
    // The frame lies on empty cells, so the walk goes one cell past the page on each side: a page
    // of 9 by 9 is walked as 11 by 11.
    for (const TilePos cell : TileRange{range.First + TilePos{-1, -1}, range.Last + TilePos{1, 1}}) {
        if (PlayableTile(cell)) {
            AddBoardSprite(tiles->Node(), "Tile-TileBg_01", GetTilePosition(cell))->Node().SetName("TileBGNode");
        } else if (const Ref<TileBGBorder> border = TileBGBorder::Create(GetTilePage().GetTilePageCfg(), cell)) {
            Place(border, borders, cell);
        }
    }
}

void TileLayer::CreateTileStash(const TileData& tile) {
    // Init calls this for each playable tile, and only the one at the stash's own position builds
    // the node. Otherwise a stash over several tiles would be drawn several times.
    if (!tile.Stash || tile.Stash->Pos != tile.Pos) {
        return;
    }
    const Ref<TileStashNode> node = Place(TileStashNode::Create(*tile.Stash), _tileStashContainer, tile.Stash->Area());
    for (const TilePos cell : tile.Stash->Area()) {
        _tileStashNodes[cell] = node;
    }
}

}  // namespace Game
