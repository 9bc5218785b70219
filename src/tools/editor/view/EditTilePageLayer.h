/*
 * Declares the view of one edited page: a node whose containers, one for each kind of feature, are
 * stacked by a fixed drawing order. The editor calls Init once for a page and then, after an edit,
 * the Update or Remove method for the feature that changed; these find the old node in a map by
 * key and put a new one in the same container. The page is shared with the editor, so an update
 * reads whatever the editor has just written. The show flags are shared state as well: newly made
 * nodes take them up.
 */
#pragma once

#include <map>

#include "tools/editor/model/EditTilePageCfg.h"
#include "tools/editor/view/EditElementNode.h"
#include "tools/editor/view/EditTileNodes.h"

namespace Game {
// Forward declarations are enough here because the class holds these types only through Ref;
// source files that create or use them include the full headers.
class ConveyorNode;
class CoverNode;
class ScarfNode;
class TileBGBorder;
class TileGeneratorNode;
}  // namespace Game

namespace LevelEditor {

/// The drawing layers of the edited board, lowest first.
enum class EditTilePageLayerOrder {
    // The position in this list is the value passed to SetOrder, so moving or inserting an entry
    // changes what covers what on the board.
    TileBGNode,
    TileBGBorder,
    TileLine,
    TileStash,
    TileCover,
    Conveyor,
    Element,
    TileWall,
    TopCover,
    Scarf,
    Jigsaw,
    Curtain,
    // Used by two containers, for the portals and for the lines between them.
    TilePortal,
    TileGenerator,
    TileExit,
    TileGravity,
    Debug,
};

/// Draws one page that the level editor edits, and redraws a feature of it after each edit. It reads the page, and
/// never changes it.
class EditTilePageLayer final : public ZDNode {
public:
    /// The size of the editor's board: 9 columns and 11 rows of cells and a margin of 0.1 around them.
    static Vec2 DefaultContentSize();

    /// Draws the whole page again.
    void Init(std::shared_ptr<EditTilePageCfg> tilePageCfg, Vec2 contentSize);
    // Flips between full and half opacity for the tile covers and top covers that are drawn; no
    // node is removed.
    void SetCoverShow();
    void SetScarfShow();
    // Turns the whole container on or off, unlike the two switches above, which only dim.
    void SetGravityShow() { SetGravityShow(!_gravityShow); }
    void SetGravityShow(bool show);
    bool CoverShow() const { return _coverShow; }
    bool ScarfShow() const { return _scarfShow; }
    bool JigsawShow() const { return _jigsawShow; }
    bool GravityShow() const { return _gravityShow; }
    // A jigsaw appears here once for each cell it covers, so a caller that wants each piece once
    // has to skip repeats.
    const std::map<int, Ref<EditJigsawNode>>& JigsawNodes() const { return _jigsawNodes; }
    const std::map<int, Ref<EditCurtainNode>>& CurtainNodes() const { return _curtainNodes; }

    // One cell's features. See EditTilePageLayer.Cells.cpp.
    void UpdateTile(int row, int col);
    void UpdateTileBorder(int row, int col);
    void UpdateTileInfo(int row, int col);
    void UpdateTileStash(int row, int col);
    void UpdateTileCover(int row, int col);
    void UpdateTopCover(int row, int col);
    void UpdateTileWall(int row, int col);
    void UpdateTileWall(int row, int col, TileDirection direction);
    void UpdateTilePortalEnter(int row, int col);
    void UpdateTilePortalExit(int row, int col);
    void UpdateTilePortalLine(int row, int col);
    void UpdateTileGenerator(int row, int col);
    void UpdateTileExit(int row, int col);
    void UpdateTileGravity(int row, int col, bool updateNearby);

    // What lies on the tiles. See EditTilePageLayer.Elements.cpp.
    void UpdateElementNode(int row, int col);
    void UpdateElementIceNode(int row, int col);
    // Takes a key as made by TilePos::GetKey, and returns null when no element is drawn there.
    Ref<EditElementNode> GetEditElementNodeAt(int posKey) const;
    Ref<EditElementNode> GetEditElementNodeAt(int row, int col) const {
        return GetEditElementNodeAt(TilePos::GetKey(row, col));
    }
    void SetElementNode(const Ref<EditElementNode>& elementNode);
    // Forgets the node and leaves its view in the scene; the overload below destroys the view too.
    void RemoveElementNode(const Ref<EditElementNode>& elementNode);
    void RemoveElementNode(int row, int col);
    int GetElementNodeCount(ElementType elementType) const;
    void SelectedElementNode(int row, int col);
    void UnselectedElementNode(int row, int col);
    void UpdateGoalElementPriority(int row, int col);
    void UpdateGoalElementInputNum(int row, int col);
    void UpdateButtonsLines(const std::vector<TilePos>& linkdedPoints, int row, int col);
    void RemoveButtonsLines(int row, int col);
    void UpdateConveyorNode(const ConveyorCfg& conveyorCfg);
    void RemoveConveyorNode(const ConveyorCfg& conveyorCfg);
    void UpdateScarfNode(const ScarfCfg& scarfCfg);
    void RemoveScarfNode(const ScarfCfg& scarfCfg);
    void UpdateJigsawNode(const JigsawCfg& jigsawCfg);
    void AddJigsawNode(int row, int col, const Ref<EditJigsawNode>& jigsawNode);
    Ref<EditJigsawNode> GetJigsawNode(int row, int col) const;
    // Erases the entry of one cell and nothing more. The view and the entries of the piece's other
    // cells stay, so use the overload with a config to take a whole jigsaw away.
    void RemoveJigsawNode(int row, int col) { _jigsawNodes.erase(TilePos::GetKey(row, col)); }
    void RemoveJigsawNode(const JigsawCfg& jigsawCfg);
    void UpdateCurtainNode(const CurtainCfg& curtainCfg);
    void RemoveCurtain(const CurtainCfg& curtainCfg);
    // Meant to follow the removal of a curtain: rmIndex is the number that has become free.
    void RemoveCurtainPriority(GoalType rmGoalType, int rmIndex);
    void UpdateTargetPoints(const std::vector<TilePos>& targetPoints);
    void ClearTargetPoints();
    void UpdateAddPoints(const std::vector<TilePos>& points);
    // Points and target points share one container, so either clear removes both.
    void ClearAddPoints() { ClearTargetPoints(); }
    void UpdateGuideMaskTiles(const std::vector<TilePos>& maskTiles);
    void ClearGuideMaskTiles();
    void UpdateGuideTouchTiles(const std::vector<TilePos>& touchTiles);
    void ClearGuideTouchTiles();

private:
    // The width and height count cells, and with more than one the cell given is the first of the
    // block. The result depends on ContentSize, so it holds only after Init.
    Vec2 CellCentre(TilePos cell, int width = 1, int height = 1) const {
        return TilePos::GetTilePosition(cell, width, height, ContentSize);
    }
    /// Puts a node into a container at a point of the layer.
    template <class T>
    Ref<T> Place(Ref<T> node, const Ref<ZDNode>& container, Vec2 at) const {
        // The parent is set before the position, so the point is applied with the node already in
        // its container. The node is returned so that callers can store it or chain SetOrder.
        node->Node().SetParent(container->Node());
        node->SetPosition2D(at);
        return node;
    }
    /// The page's file form, brought up to date with its edits, which the game's nodes read.
    const TilePageCfg& Page() const;
    bool HasTile(int row, int col) const;
    void CreateTileBGNode(const TileCfg& tileCfg);
    void CreateTileBGBorder(int row, int col);
    void DrawGrid();
    Ref<ZDNode> Container(const char* name, EditTilePageLayerOrder order);

    // Null until Init; the methods that read the page do not check for that.
    std::shared_ptr<EditTilePageCfg> _tilePageCfg;
    // The maps of single-cell features, elements and jigsaws use the key of a cell. Belts use
    // their first point, scarves their start cell and curtains their config's own key.
    std::map<int, Ref<EditTileBGNode>> _tileBGNodes;
    std::map<int, Ref<TileBGBorder>> _tileBGBorders;
    std::map<int, Ref<EditTileStashNode>> _tileStashNodes;
    std::map<int, Ref<CoverNode>> _tileCoverNodes;
    std::map<int, Ref<CoverNode>> _topCoverNodes;
    std::map<int, Ref<EditTileWallNode>> _leftTileWallNodes;
    std::map<int, Ref<EditTileWallNode>> _topTileWallNodes;
    std::map<int, Ref<EditPortalEnterNode>> _portalEnterNodes;
    std::map<int, Ref<EditPortalExitNode>> _portalExitNodes;
    std::map<int, Ref<ZDDrawNode>> _portalLines;
    std::map<int, Ref<EditGravityNode>> _tileGravityNodes;
    std::map<int, Ref<TileGeneratorNode>> _tileGeneratorNodes;
    std::map<int, Ref<EditTileExitNode>> _tileExitNodes;
    std::map<int, Ref<ConveyorNode>> _conveyorNodes;
    std::map<int, Ref<ScarfNode>> _scarfNodes;
    std::map<int, Ref<EditJigsawNode>> _jigsawNodes;
    std::map<int, Ref<EditCurtainNode>> _curtainNodes;
    std::map<int, Ref<ZDTextMesh>> _tileInfoTexts;
    std::map<int, Ref<EditElementNode>> _elementNodes;
    // Rope pieces by the cell they were drawn from, not by the cell they lead to.
    std::map<int, std::vector<Ref<ZDSprite>>> _buttonsLines;

    // Null until the first Init. Later calls keep these nodes, except the target point and tile
    // info containers, which are replaced.
    Ref<ZDNode> _tileNodeContainer, _tileBorderContainer, _tileLinesContainer, _tileStashContainer, _tileCoverContainer,
        _conveyorContainer, _elementNodeContainer, _tileWallContainer, _topCoverContainer, _scarfContainer,
        _jigsawContainer, _curtainContainer, _tilePortalContainer, _tilePortalLineContainer, _tileGeneratorContainer,
        _tileExitContainer, _tileGravityContainer, _debugLayer, _targetPointsContainer, _tileInfoContainer;
    // The guide marks need lists because they share the debug layer with other containers:
    // emptying that layer to remove them would take the target points and tile infos along.
    std::vector<Ref<ZDSprite>> _guideMaskTiles;
    std::vector<Ref<ZDSprite>> _guideTouchTiles;

    // Init does not reset these flags, so the choice carries over from page to page.
    bool _coverShow = true;
    bool _scarfShow = true;
    bool _jigsawShow = true;
    // Gravity marks start hidden, unlike the other features.
    bool _gravityShow = false;
};

}  // namespace LevelEditor
