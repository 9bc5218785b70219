/*
 * Builds the nodes drawn over the board for top covers, walls, generators, portals, exits,
 * scarves, jigsaws and curtains, and finds them again by cell, edge or data. Initialisation
 * attaches the page, makes the containers and then walks the playable tiles before adding the
 * objects that span several cells. Nodes tied to a cell or an edge sit in maps, while jigsaws and
 * curtains sit in lists that are searched. Removing a node here only forgets it; destroying it is
 * left to the caller.
 */
#include "match3/view/covers/CoverLayer.h"

#include "match3/model/TileConvert.h"
#include "match3/view/PuzzleLayerOrder.h"

namespace Game {

namespace Order = PuzzleLayerOrder::CoverLayerOrder;

namespace {

// The first match in insertion order wins, and null is the answer when nothing matches or the list
// is empty.
template <class T, class Test>
Ref<T> FirstOf(const std::vector<Ref<T>>& nodes, Test test) {
    const auto found = std::ranges::find_if(nodes, test);
    return found == nodes.end() ? nullptr : *found;
}

}  // namespace

void CoverLayer::Init(std::shared_ptr<TilePage> page) {
    // The page and the containers have to be in place first, because the creation calls below read
    // the one and put their nodes in the others.
    InitLayer(std::move(page), PuzzleLayerOrder::CoverLayer);
    _tileWallContainer = AddContainer("TileWalls", Order::Wall);
    _topCoverContainer = AddContainer("TopCovers", Order::TopCover);
    _tilePortalContainer = AddContainer("TilePortals", Order::Portal);
    _tileGeneratorContainer = AddContainer("TileGenerators", Order::Generator);
    _tileExitContainer = AddContainer("TileExits", Order::TileExit);
    _scarfNodeContainer = AddContainer("Scarf", Order::Scarf);
    _jigsawNodeContainer = AddContainer("Jigsaw", Order::Jigsaw);
    _curtainContainer = AddContainer("Curtains", Order::Curtain);
    for (const TilePos cell : GetTilePage().Range()) {
        if (const TileData* tile = PlayableTile(cell)) {
            CreateTopCover(cell);
            CreateTileWalls(*tile);
            CreateTileGenerator(*tile);
            CreateTilePortal(*tile);
            CreateTileExit(*tile);
        }
    }
    for (const auto& scarf : GetTilePage().ScarfDatas()) {
        CreateScarf(scarf);
    }
    for (const auto& jigsaw : GetTilePage().JigsawDatas()) {
        CreateJigsawNode(jigsaw);
    }
    for (const auto& curtain : GetTilePage().CurtainDatas()) {
        CreateCurtainNode(curtain);
    }
}

void CoverLayer::CreateScarf(const std::shared_ptr<ScarfData>& scarf) {
    const Ref<ScarfNode> node =
        Place(ScarfNode::Create(scarf), _scarfNodeContainer, TileRange::Bounding(scarf->TilePoints));
    for (const TilePos cell : scarf->TilePoints) {
        // Every cell of the scarf points to the same node, so a hit scarf can give up one cell
        // while the others still find it.
        _scarfNodes[cell] = node;
    }
}

void CoverLayer::CreateJigsawNode(const std::shared_ptr<JigsawData>& jigsaw) {
    SetJigsawNode(Place(JigsawNode::Create(jigsaw), _jigsawNodeContainer, jigsaw->Bounds()));
}

void CoverLayer::SetJigsawNode(const Ref<JigsawNode>& node) {
    if (node) {
        _jigsawNodes.push_back(node);
    }
}

Ref<JigsawNode> CoverLayer::GetJigsawNode(TilePos cell) const {
    return FirstOf(_jigsawNodes, [&](const auto& node) { return node->Jigsaw->IsJigsaw(cell); });
}

// A jigsaw counts as active while it has target cells left; with several such jigsaws, the one
// created first is returned.
Ref<JigsawNode> CoverLayer::GetActiveJigsawNode() const {
    return FirstOf(_jigsawNodes, [](const auto& node) { return !node->Jigsaw->TargetTilePoints.empty(); });
}

void CoverLayer::CreateCurtainNode(const std::shared_ptr<CurtainData>& curtain) {
    SetCurtainNode(Place(CurtainNode::Create(curtain), _curtainContainer, curtain->Area()));
}

void CoverLayer::SetCurtainNode(const Ref<CurtainNode>& node) {
    if (node) {
        _curtainNodes.push_back(node);
    }
}

Ref<CurtainNode> CoverLayer::GetCurtainNode(TilePos cell) const {
    return FirstOf(_curtainNodes, [&](const auto& node) { return node->Curtain->Area().Contains(cell); });
}

Ref<CurtainNode> CoverLayer::GetCurtainNode(const CurtainData& curtain) const {
    // Compares addresses, so an equal copy of the data finds nothing.
    return FirstOf(_curtainNodes, [&](const auto& node) { return node->Curtain.get() == &curtain; });
}

void CoverLayer::CreateTopCover(TilePos cell) {
    const TileData* tile = PlayableTile(cell);
    if (const Ref<CoverNode> node = tile ? CoverNode::Create(tile->TopCover, GetTilePage()) : nullptr) {
        // The new node takes the cell's place in the map before the old one is destroyed. If there
        // is no playable tile or no node is made, the existing one stays.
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
    // A cover in the middle of a hit is left alone, so a neighbour's break does not redraw it
    // while its own is pending.
    if (const Ref<CoverNode> node = GetTopCoverNode(cell); node && node->Cover->Status == MatchStatus::None) {
        node->Reload(GetTilePage());
    }
}

void CoverLayer::RemoveTileWallNode(const Ref<TileWallNode>& node) {
    if (node) {
        _wallNodes.erase(EdgeOf(node->Wall->Pos, node->Wall->Direction));
    }
}

// Gives a wall one key whichever of its two cells asks. The lower side of row 2, column 3 becomes
// the upper side of row 3, column 3, and a right side becomes the left side of the next column. Up
// and Left are kept as they are.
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
        // Both neighbouring tiles can report the same wall, and the shared key makes sure that it
        // gets a single node.
        if (wall && !_wallNodes.contains(edge)) {
            _wallNodes[edge] = Place(TileWallNode::Create(wall), _tileWallContainer, wall->Pos);
        }
    }
}

// Only entry tiles whose generator is visible and has odds for special elements get a node. Others
// have none to look up, so a lookup for them has to allow for null.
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
    // A tile that holds a link to an entrance is itself the exit, so it gets the exit mouth, and
    // the other way round below. A tile may be both and then gets two mouths.
    if (tile.TilePortalEnter) {
        const Ref<PortalNode> mouth = PortalNode::Create(PortalNode::Mouth::Exit, tile.Gravity);
        _portalExitNodes[tile.Pos] = Place(mouth, _tilePortalContainer, tile.TilePortalEnter->TilePosExit);
        // The beam is the offset from this mouth to the entrance, so the mouth has to be placed
        // before its position is read.
        mouth->AddBeam(GetTilePosition(tile.TilePortalEnter->TilePosEnter) - mouth->Position2D());
    }
    if (tile.TilePortalExit) {
        const Ref<PortalNode> mouth = PortalNode::Create(PortalNode::Mouth::Enter, tile.Gravity);
        _portalEnterNodes[tile.Pos] = Place(mouth, _tilePortalContainer, tile.TilePortalExit->TilePosEnter);
    }
}

void CoverLayer::CreateTileExit(const TileData& tile) {
    if (tile.Type == TileType::Exit) {
        // The mark goes into no map, since it is only placed and turned to the tile's gravity.
        const Ref<ZDNode> mark = Instantiate("GameScene/Tiles/TileExitNode")->Add<ZDNode>();
        Place(mark, _tileExitContainer, tile.Pos)->SetRotation2D(TileConvert::GetTiGravityRotation(tile.Gravity));
    }
}

}  // namespace Game
