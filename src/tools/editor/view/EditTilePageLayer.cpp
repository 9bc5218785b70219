/*
 * Builds the whole picture of a page and switches parts of it between shown and dimmed or hidden.
 * Init takes the page, empties the maps and containers, then walks the cells and the page's lists
 * of belts, scarves, jigsaws and curtains, handing each to the Update method that later redraws it
 * after an edit. Those methods read the page and the content size, so Init has to come first. The
 * maps hold the drawn nodes by key, and the show methods go through them to reach nodes that
 * already exist.
 */
#include "tools/editor/view/EditTilePageLayer.h"

#include "match3/view/covers/CoverNode.h"
#include "match3/view/covers/ScarfNode.h"
#include "match3/view/tiles/ConveyorNode.h"
#include "match3/view/tiles/TileBGBorder.h"
#include "match3/view/tiles/TileGeneratorNode.h"

namespace LevelEditor {
namespace {

constexpr float kMargin = 0.1f;
constexpr float kGridWidth = 0.03f;
// Opacities for the show switches: a feature that is switched off stays visible at half strength.
constexpr float kShown = 1;
constexpr float kDimmed = 0.5f;

}  // namespace

// The margin counts twice because it lies on both sides: the width is 9 tiles plus 0.2.
Vec2 EditTilePageLayer::DefaultContentSize() {
    return {EditTilePageCfg::kDefaultCols * LevelConstant::TileSize + 2 * kMargin,
            EditTilePageCfg::kDefaultRows * LevelConstant::TileSize + 2 * kMargin};
}

// Commits on each call, so the result includes the latest edits. The reference points into the
// page that _tilePageCfg holds, so it should not be kept across another Init.
const TilePageCfg& EditTilePageLayer::Page() const {
    _tilePageCfg->Commit();
    return *_tilePageCfg;
}

// A cell with no config and a cell whose tile is empty both count as having no tile.
bool EditTilePageLayer::HasTile(int row, int col) const {
    const auto tile = _tilePageCfg->GetEditTileCfg(row, col);
    return tile && !tile->IsEmpty();
}

// The enum's value becomes the sorting order, so the order in which containers are made does not
// decide what lies on top.
Ref<ZDNode> EditTilePageLayer::Container(const char* name, EditTilePageLayerOrder order) {
    Ref<ZDNode> container = ZDNode::Create(name);
    container->Node().SetParent(Node());
    container->SetOrder(static_cast<int>(order));
    return container;
}

// May be called again, for the same page or another one: containers that exist are emptied and
// reused, and the show flags keep their values.
void EditTilePageLayer::Init(std::shared_ptr<EditTilePageCfg> tilePageCfg, Vec2 contentSize) {
    _tilePageCfg = std::move(tilePageCfg);
    // Must be set before anything is drawn, because CellCentre works out positions from it.
    ContentSize = contentSize;
    SetSortingLayerName("TileLayer");
    for (auto* map : {&_tileBGNodes}) {
        map->clear();
    }
    // Clearing the maps only lets go of the nodes; their views leave the scene when the containers
    // are emptied below. Both are needed, or later updates would find nodes of the former page.
    _tileBGBorders.clear();
    _tileStashNodes.clear();
    _tileCoverNodes.clear();
    _topCoverNodes.clear();
    _leftTileWallNodes.clear();
    _topTileWallNodes.clear();
    _portalEnterNodes.clear();
    _portalExitNodes.clear();
    _portalLines.clear();
    _tileGravityNodes.clear();
    _tileGeneratorNodes.clear();
    _tileExitNodes.clear();
    _conveyorNodes.clear();
    _scarfNodes.clear();
    _jigsawNodes.clear();
    _curtainNodes.clear();
    _tileInfoTexts.clear();
    _elementNodes.clear();
    _buttonsLines.clear();
    _guideMaskTiles.clear();
    _guideTouchTiles.clear();

    using O = EditTilePageLayerOrder;
    // Portals and their lines have separate containers but share one order. The grid is left out
    // because it is not emptied on a second Init.
    const std::tuple<Ref<ZDNode>*, const char*, O> containers[] = {
        {&_tileNodeContainer, "TileBGNodes", O::TileBGNode},
        {&_tileBorderContainer, "TileBGBorders", O::TileBGBorder},
        {&_tileStashContainer, "TileStashs", O::TileStash},
        {&_tileCoverContainer, "TileCovers", O::TileCover},
        {&_conveyorContainer, "Conveyors", O::Conveyor},
        {&_topCoverContainer, "TopCovers", O::TopCover},
        {&_tileWallContainer, "TileWalls", O::TileWall},
        {&_tilePortalContainer, "TilePortals", O::TilePortal},
        {&_tilePortalLineContainer, "TilePortalLines", O::TilePortal},
        {&_tileGeneratorContainer, "TileGenerators", O::TileGenerator},
        {&_tileExitContainer, "TileExits", O::TileExit},
        {&_elementNodeContainer, "ElementNodes", O::Element},
        {&_tileGravityContainer, "TileGravitys", O::TileGravity},
        {&_scarfContainer, "ScarfNodes", O::Scarf},
        {&_jigsawContainer, "JigsawNodes", O::Jigsaw},
        {&_curtainContainer, "CurtainNodes", O::Curtain},
        {&_debugLayer, "DebugLayer", O::Debug},
    };
    for (const auto& [field, name, order] : containers) {
        if (*field) {
            (*field)->RemoveAllChildren();
        } else {
            *field = Container(name, order);
            // A new container takes up the gravity flag, which may have been set before the
            // container existed. A reused one already follows it through SetGravityShow.
            if (field == &_tileGravityContainer) {
                _tileGravityContainer->Node().SetActive(_gravityShow);
            }
        }
    }
    // These two are children of the debug layer, which has just been emptied, so they are made
    // afresh on each Init.
    _targetPointsContainer = ZDNode::Create("TargetPoints");
    _targetPointsContainer->Node().SetParent(_debugLayer->Node());
    _tileInfoContainer = ZDNode::Create("TileInfos");
    _tileInfoContainer->Node().SetParent(_debugLayer->Node());
    // The grid is drawn with the first page and then kept.
    if (!_tileLinesContainer) {
        _tileLinesContainer = Container("TileLines", O::TileLine);
        DrawGrid();
    }

    const TileRange range = _tilePageCfg->Range;
    // Goes one cell beyond the range on each side, so that the cells just outside get their
    // borders: rows 0 to 10 are scanned from -1 to 11.
    for (int row = range.First.Row - 1; row <= range.Last.Row + 1; ++row) {
        for (int col = range.First.Col - 1; col <= range.Last.Col + 1; ++col) {
            const auto tile = _tilePageCfg->GetEditTileCfg(row, col);
            if (!tile || tile->IsEmpty()) {
                // Borders belong to cells without a tile, which includes holes inside the page.
                // Such a cell gets no other feature in this loop.
                CreateTileBGBorder(row, col);
                continue;
            }
            CreateTileBGNode(*tile);
            UpdateTileInfo(row, col);
            UpdateTileStash(row, col);
            UpdateTileCover(row, col);
            UpdateTopCover(row, col);
            UpdateTileWall(row, col);
            UpdateTilePortalEnter(row, col);
            UpdateTilePortalExit(row, col);
            UpdateTilePortalLine(row, col);
            UpdateTileGenerator(row, col);
            UpdateTileExit(row, col);
            // The neighbours need no refresh here, since the scan comes to them itself.
            UpdateTileGravity(row, col, false);
            UpdateElementNode(row, col);
            if (const auto element = _tilePageCfg->GetEditElementCfg(row, col);
                element && element->Type == ElementType::Chocolate) {
                UpdateButtonsLines(element->LinkedCells, row, col);
            }
        }
    }
    // Belts, scarves, jigsaws and curtains can cover several cells, so they are drawn once from
    // their lists and not from the cell scan.
    for (const auto& belt : _tilePageCfg->EditConveyorCfgs()) {
        UpdateConveyorNode(*belt);
    }
    for (const ScarfCfg& scarf : _tilePageCfg->ScarfCfgs) {
        UpdateScarfNode(scarf);
    }
    for (const JigsawCfg& jigsaw : _tilePageCfg->JigsawCfgs) {
        UpdateJigsawNode(jigsaw);
    }
    Log::Info("_tilePageCfg.CurtainCfgs != null : {0}", _tilePageCfg->CurtainCfgs.size());
    for (const CurtainCfg& curtain : _tilePageCfg->CurtainCfgs) {
        UpdateCurtainNode(curtain);
    }
}

// Draws one line more than there are rows and columns, to close the far edges: 11 rows and 9
// columns take 12 lines across and 10 down.
void EditTilePageLayer::DrawGrid() {
    const int rows = _tilePageCfg->EditTileRowNum;
    const int cols = _tilePageCfg->EditTileColNum;
    // Moves a point from the centre of a cell to its upper left corner, so that the lines run
    // between cells and not through them.
    const Vec2 corner{-LevelConstant::HalfTileSize, LevelConstant::HalfTileSize};
    const auto line = [this, corner](TilePos from, TilePos to) {
        const Ref<ZDDrawNode> node = ZDDrawNode::Create(kGridWidth, Color{1, 1, 1, 1});
        node->Node().SetParent(_tileLinesContainer->Node());
        node->DrawLine(CellCentre(from) + corner, CellCentre(to) + corner);
    };
    for (int row = 0; row <= rows; ++row) {
        line({row, 0}, {row, cols});
    }
    for (int col = 0; col <= cols; ++col) {
        line({0, col}, {rows, col});
    }
}

void EditTilePageLayer::SetCoverShow() {
    _coverShow = !_coverShow;
    const float opacity = _coverShow ? kShown : kDimmed;
    for (const auto* covers : {&_tileCoverNodes, &_topCoverNodes}) {
        for (const auto& [key, cover] : *covers) {
            if (cover) {
                cover->SetOpacity(opacity);
            }
        }
    }
}

// One flag dims scarves, curtains and jigsaws together. A jigsaw is in the map once for each of
// its cells, so it may be given the same opacity several times, which changes nothing.
void EditTilePageLayer::SetScarfShow() {
    _scarfShow = !_scarfShow;
    const float opacity = _scarfShow ? kShown : kDimmed;
    for (const auto& [key, scarf] : _scarfNodes) {
        for (const auto& cell : scarf->CellNodes) {
            cell->SetOpacity(opacity);
        }
    }
    for (const auto& [key, curtain] : _curtainNodes) {
        curtain->SetOpacity(opacity);
    }
    for (const auto& [key, jigsaw] : _jigsawNodes) {
        jigsaw->SetOpacity(opacity);
    }
}

// The flag is kept even when there is no container yet, and Init applies it when it makes one.
void EditTilePageLayer::SetGravityShow(bool show) {
    _gravityShow = show;
    if (_tileGravityContainer) {
        _tileGravityContainer->Node().SetActive(show);
    }
}

}  // namespace LevelEditor
