// The features of single cells: tiles, edges, labels, stashes, covers, walls, portals, generators, exits and gravity.
// Each operation takes the cell's node out and draws it again from the page.

#include "tools/editor/view/EditTilePageLayer.h"
#include <numbers>

#include "match3/model/TileConvert.h"
#include "match3/view/covers/CoverNode.h"
#include "match3/view/tiles/TileBGBorder.h"
#include "match3/view/tiles/TileGeneratorNode.h"

namespace LevelEditor {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr float kLineWidth = 0.04f;

// Destroys the node and forgets its key, so a key left in a map means that something is drawn for
// it. An unknown key does nothing, and an entry holding null is erased as well.
template <class T>
void Drop(std::map<int, Ref<T>>& nodes, int key) {
    if (const auto found = nodes.find(key); found != nodes.end()) {
        if (found->second) {
            found->second->Node().Destroy();
        }
        nodes.erase(found);
    }
}

}  // namespace

// Writes over the map entry without destroying a node already there, so the caller must first make
// sure that the cell has none, as `UpdateTile` does.
void EditTilePageLayer::CreateTileBGNode(const TileCfg& tileCfg) {
    Ref<EditTileBGNode> node = EditTileBGNode::Create();
    node->Init(tileCfg);
    _tileBGNodes[tileCfg.Pos.Key()] = Place(node, _tileNodeContainer, CellCentre(tileCfg.Pos));
}

void EditTilePageLayer::CreateTileBGBorder(int row, int col) {
    // `Create` may give no border for this cell, and then no entry is made.
    if (Ref<TileBGBorder> border = TileBGBorder::Create(Page(), {row, col})) {
        _tileBGBorders[TilePos::GetKey(row, col)] = Place(border, _tileBorderContainer, CellCentre({row, col}));
    }
}

// Handles a tile that changed, appeared or went away. An existing ground node is reloaded rather
// than replaced. Where there is neither a tile nor a node, the borders are left alone, but the
// label is still refreshed.
void EditTilePageLayer::UpdateTile(int row, int col) {
    const int key = TilePos::GetKey(row, col);
    if (HasTile(row, col)) {
        const auto tile = _tilePageCfg->GetEditTileCfg(key);
        if (const auto found = _tileBGNodes.find(key); found != _tileBGNodes.end() && found->second) {
            found->second->Reload(*tile);
        } else {
            CreateTileBGNode(*tile);
        }
        UpdateTileBorder(row, col);
    } else if (_tileBGNodes.contains(key)) {
        Drop(_tileBGNodes, key);
        UpdateTileBorder(row, col);
    }
    UpdateTileInfo(row, col);
}

// Borders stand on cells without a tile and follow the tiles around them, so one change reaches
// the neighbours too: for row 3, column 4 these are rows 2 to 4 and columns 3 to 5. A cell that
// has just gained a tile loses its border here.
void EditTilePageLayer::UpdateTileBorder(int row, int col) {
    for (const TilePos cell : TileRange::Around({row, col}, 1)) {
        Drop(_tileBGBorders, cell.Key());
        if (!HasTile(cell.Row, cell.Col)) {
            CreateTileBGBorder(cell.Row, cell.Col);
        }
    }
}

void EditTilePageLayer::UpdateTileInfo(int row, int col) {
    const int key = TilePos::GetKey(row, col);
    Drop(_tileInfoTexts, key);
    const auto tile = _tilePageCfg->GetEditTileCfg(key);
    if (!tile || (tile->Type != TileType::Enter && tile->Type != TileType::Exit)) {
        return;
    }
    constexpr float kLabelOffset = 0.4f;
    constexpr int kFontSize = 25;
    // The text and offset start as those of an exit, below the centre; an entry replaces both and
    // goes above it. The offset does not turn with the gravity.
    std::string text = "出口";
    float offset = -kLabelOffset;
    if (tile->Type == TileType::Enter) {
        const auto generator = _tilePageCfg->GetEditTileGeneratorCfg(tile->TileGeneratorID);
        // A star marks a generator with initial elements, and an ID above 0 is appended. Generator
        // 3 with such elements reads "*入口-3", without them "入口-3", and an entry with ID 0 and no
        // generator reads "入口".
        text = generator && !generator->InitialElementCfgs.empty() ? "*入口" : "入口";
        if (tile->TileGeneratorID > 0) {
            text += "-" + std::to_string(tile->TileGeneratorID);
        }
        offset = kLabelOffset;
    }
    _tileInfoTexts[key] =
        Place(CreateEditorLabel(text, kFontSize, kRed), _tileInfoContainer, CellCentre({row, col}) + Vec2(0, offset));
}

void EditTilePageLayer::UpdateTileStash(int row, int col) {
    const int key = TilePos::GetKey(row, col);
    Drop(_tileStashNodes, key);
    const auto tile = _tilePageCfg->GetEditTileCfg(key);
    // A stash spans several cells, but is drawn just for the cell at its own position, so it
    // appears once. To refresh it, the call must therefore be made for that cell. `HasTile` comes
    // first because the tile is dereferenced right after it.
    if (!HasTile(row, col) || !tile->Stash || tile->Stash->Pos != TilePos{row, col}) {
        return;
    }
    const TileStash& stash = *tile->Stash;
    // The width and height move the node to the middle of the block instead of the middle of its
    // first cell.
    _tileStashNodes[key] = Place(EditTileStashNode::Create(stash), _tileStashContainer,
                                 CellCentre(stash.Pos, stash.Width(), stash.Height()));
}

// Ends in one of three ways: no cover, or one of type or level `None`, removes the node; a joining
// cover of unchanged type is reloaded; anything else is dropped and created anew. A carpet that
// became jam thus gets a new node, although both types join.
void EditTilePageLayer::UpdateTileCover(int row, int col) {
    const int key = TilePos::GetKey(row, col);
    const auto tile = _tilePageCfg->GetEditTileCfg(key);
    const auto& cover = HasTile(row, col) ? tile->Cover : nullptr;
    if (!cover || cover->CoverType == TileCoverType::None || cover->CoverLevel == TileCoverLevel::None) {
        Drop(_tileCoverNodes, key);
        return;
    }
    // Carpet and jam join up with their neighbours, so they redraw in place.
    const bool joins = cover->CoverType == TileCoverType::Carpet || cover->CoverType == TileCoverType::Jam;
    if (const auto found = _tileCoverNodes.find(key); found != _tileCoverNodes.end() && found->second && joins &&
                                                      found->second->Cover->CoverType == cover->CoverType) {
        // The page may now hold another cover object for the cell, so the node must be given it
        // before `Reload` reads it.
        found->second->Cover = cover;
        found->second->Reload(Page());
        return;
    }
    Drop(_tileCoverNodes, key);
    if (Ref<CoverNode> node = CoverNode::Create(cover, Page())) {
        // With covers switched off they are dimmed to half rather than hidden. A new node has to
        // be told this, while one redrawn in place keeps the opacity it has.
        node->SetOpacity(_coverShow ? 1.f : 0.5f);
        _tileCoverNodes[key] = Place(node, _tileCoverContainer, CellCentre({row, col}));
    }
}

// Works as `UpdateTileCover` does, but with a map and container of its own, so a cell can show a
// cover and a top cover at once.
void EditTilePageLayer::UpdateTopCover(int row, int col) {
    const int key = TilePos::GetKey(row, col);
    const auto tile = _tilePageCfg->GetEditTileCfg(key);
    const auto& cover = HasTile(row, col) ? tile->TopCover : nullptr;
    if (!cover || cover->CoverType == TileCoverType::None || cover->CoverLevel == TileCoverLevel::None) {
        Drop(_topCoverNodes, key);
        return;
    }
    // Hay and brickwork join up with their neighbours, so they redraw in place; any other top cover is drawn anew.
    const bool joins = cover->CoverType == TileCoverType::Ice || cover->CoverType == TileCoverType::Wall;
    if (const auto found = _topCoverNodes.find(key); found != _topCoverNodes.end() && found->second && joins &&
                                                     found->second->Cover->CoverType == cover->CoverType) {
        found->second->Cover = cover;
        found->second->Reload(Page());
        return;
    }
    Drop(_topCoverNodes, key);
    if (Ref<CoverNode> node = CoverNode::Create(cover, Page())) {
        node->SetOpacity(_coverShow ? 1.f : 0.5f);
        _topCoverNodes[key] = Place(node, _topCoverContainer, CellCentre({row, col}));
    }
}

void EditTilePageLayer::UpdateTileWall(int row, int col) {
    for (const TileDirection side :
         {TileDirection::Up, TileDirection::Left, TileDirection::Right, TileDirection::Down}) {
        UpdateTileWall(row, col, side);
    }
}

// Stores a wall by the line it stands on, not by the cell asked about, since two cells share each
// inner line. The lower side of row 2, column 3 is the upper side of row 3, column 3, and both
// lead to the same entry, so asking from either cell replaces one node instead of drawing two.
void EditTilePageLayer::UpdateTileWall(int row, int col, TileDirection direction) {
    std::map<int, Ref<EditTileWallNode>>* walls = nullptr;
    TilePos line{row, col};
    switch (direction) {
        case TileDirection::Up: walls = &_topTileWallNodes; break;
        case TileDirection::Down: walls = &_topTileWallNodes, line.Row += 1; break;
        case TileDirection::Left: walls = &_leftTileWallNodes; break;
        case TileDirection::Right: walls = &_leftTileWallNodes, line.Col += 1; break;
        default: return;
    }
    Drop(*walls, line.Key());
    // The node is placed on the cell that the wall itself names, which may be the one across the
    // line. The wall node shifts its sprite by the wall's own direction, so any other cell would
    // put it on the wrong line.
    if (const std::shared_ptr<TileWall> wall = Page().GetTileWall({row, col}, direction)) {
        (*walls)[line.Key()] = Place(EditTileWallNode::Create(wall), _tileWallContainer, CellCentre(wall->Pos));
    }
}

// The names cross here: the gravity arrow treats `TilePortalEnter` as a way into the tile, so for
// this tile the portal's exit mark is drawn. The map key is the cell asked about, and the place
// comes from the portal.
void EditTilePageLayer::UpdateTilePortalEnter(int row, int col) {
    const int key = TilePos::GetKey(row, col);
    Drop(_portalExitNodes, key);
    const auto tile = _tilePageCfg->GetEditTileCfg(key);
    if (tile && tile->TilePortalEnter) {
        _portalExitNodes[key] = Place(EditPortalExitNode::Create(*tile->TilePortalEnter, tile->Gravity),
                                      _tilePortalContainer, CellCentre(tile->TilePortalEnter->TilePosExit));
    }
}

// The mirror case: `TilePortalExit` is the portal by which pieces leave the tile, so the mark
// drawn is the portal's entrance.
void EditTilePageLayer::UpdateTilePortalExit(int row, int col) {
    const int key = TilePos::GetKey(row, col);
    Drop(_portalEnterNodes, key);
    const auto tile = _tilePageCfg->GetEditTileCfg(key);
    if (tile && tile->TilePortalExit) {
        _portalEnterNodes[key] = Place(EditPortalEnterNode::Create(*tile->TilePortalExit, tile->Gravity),
                                       _tilePortalContainer, CellCentre(tile->TilePortalExit->TilePosEnter));
    }
}

void EditTilePageLayer::UpdateTilePortalLine(int row, int col) {
    const int key = TilePos::GetKey(row, col);
    Drop(_portalLines, key);
    const auto tile = _tilePageCfg->GetEditTileCfg(key);
    // Only a tile with `TilePortalExit` draws the line, so a portal known to the tiles at both
    // ends still gets a single one.
    if (!tile || !tile->TilePortalExit) {
        return;
    }
    const Vec2 from = CellCentre(tile->TilePortalExit->TilePosEnter);
    const Vec2 to = CellCentre(tile->TilePortalExit->TilePosExit);
    const Ref<ZDDrawNode> line = ZDDrawNode::Create(kLineWidth, kBlue);
    line->Node().SetParent(_tilePortalLineContainer->Node());
    line->DrawLine(from, to);
    constexpr float kHead = 0.25f;
    constexpr float kHeadDegrees = 30;
    // A vector of length 0.25 from the tip back along the line. If both ends are the same point it
    // stays zero, because normalizing a zero vector would divide by zero.
    const Vec2 back = glm::length(from - to) > 0 ? glm::normalize(from - to) * kHead : Vec2{};
    for (const float degrees : {kHeadDegrees, -kHeadDegrees}) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        // Turns that vector by 30 degrees to either side for the two barbs. For a line straight
        // down it is (0, 0.25), and the barbs point to about (-0.125, 0.217) and (0.125, 0.217)
        // from the tip.
        const Vec2 turned{back.x * std::cos(radians) - back.y * std::sin(radians),
                          back.x * std::sin(radians) + back.y * std::cos(radians)};
        const Ref<ZDDrawNode> head = ZDDrawNode::Create(kLineWidth, kBlue);
        // The barbs hang under the line's node, so the one entry in `_portalLines` stands for the
        // whole arrow.
        head->Node().SetParent(line->Node());
        head->DrawLine(to, to + turned);
    }
    _portalLines[key] = line;
}

// Shows a generator just on entry tiles, and there only if it has special element odds and is not
// set invisible. The old node is dropped before these checks, so a generator that no longer meets
// them disappears.
void EditTilePageLayer::UpdateTileGenerator(int row, int col) {
    const int key = TilePos::GetKey(row, col);
    Drop(_tileGeneratorNodes, key);
    const auto tile = _tilePageCfg->GetEditTileCfg(key);
    if (!tile || tile->Type != TileType::Enter) {
        return;
    }
    const auto generator = _tilePageCfg->GetEditTileGeneratorCfg(tile->TileGeneratorID);
    if (generator && !generator->SpecialElementOddsCfg.empty() && !generator->Invisibility) {
        Ref<TileGeneratorNode> node = TileGeneratorNode::Create(*generator);
        node->SetRotation2D(TileConvert::GetTiGravityRotation(tile->Gravity));
        _tileGeneratorNodes[key] = Place(node, _tileGeneratorContainer, CellCentre({row, col}));
    }
}

void EditTilePageLayer::UpdateTileExit(int row, int col) {
    const int key = TilePos::GetKey(row, col);
    Drop(_tileExitNodes, key);
    const auto tile = _tilePageCfg->GetEditTileCfg(key);
    if (tile && tile->Type == TileType::Exit) {
        _tileExitNodes[key] =
            Place(EditTileExitNode::Create(tile->Pos, tile->Gravity), _tileExitContainer, CellCentre({row, col}));
    }
}

// Draws arrows anew, as each reads the page just once, when created. An arrow depends on the
// gravity of all eight cells around it, so after a tile or its gravity changes `updateNearby`
// should be true; a radius of 1 reaches every arrow affected. With false, the cell's own arrow
// alone is redrawn.
void EditTilePageLayer::UpdateTileGravity(int row, int col, bool updateNearby) {
    const TileRange cells = TileRange::Around({row, col}, updateNearby ? 1 : 0);
    for (const TilePos cell : cells) {
        Drop(_tileGravityNodes, cell.Key());
        if (HasTile(cell.Row, cell.Col)) {
            _tileGravityNodes[cell.Key()] = Place(EditGravityNode::Create(cell.Row, cell.Col, *_tilePageCfg),
                                                  _tileGravityContainer, CellCentre(cell));
        }
    }
}

}  // namespace LevelEditor
