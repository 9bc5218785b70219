#pragma once

#include <memory>

#include "tools/editor/model/EditLevelCfg.h"
#include "tools/editor/view/EditTilePageLayer.h"

namespace LevelEditor {

/// The page panel: every edit of the board's cells goes through it, into the page, and it redraws exactly the cells
/// that it changed. It keeps nothing of its own: the page is the truth.
class LevelPageLayer final : public ZDNode {
public:
    static constexpr Vec2 kContentSize{10.64f, 12.96f};

    void Init(std::shared_ptr<EditLevelCfg> levelCfg, std::shared_ptr<EditTilePageCfg> tilePageCfg);
    /// The page back to its default board (11 by 9 tiles, the top row entrances, every piece random), drawn anew.
    void Reset();
    /// The cell under a point of the world; it may lie off the board.
    TilePos CellAt(Vec2 worldPosition) const;
    /// A point of the world in the panel's space, in which the board's cells are laid out.
    Vec2 LocalAt(Vec2 worldPosition) const { return _tilePageLayer->Node().ToLocal(worldPosition); }
    bool IsRealTile(TilePos cell) const;

    // Drawing toggles.
    void SetCoverShow() { _tilePageLayer->SetCoverShow(); }
    void SetScarfShow() { _tilePageLayer->SetScarfShow(); }
    void SetJigsawShow();
    void SetGravityShow(bool show) { _tilePageLayer->SetGravityShow(show); }
    void SetGravityShow() { _tilePageLayer->SetGravityShow(); }

    // Tiles.
    void SetTileType(TilePos cell, TileType tileType);
    void SetTileProtected(TilePos cell);
    /// Draws the generator of every entry tile again, after its rules changed.
    void UpdateAllTileEnter();

    // Elements of one cell.
    void ResetElement(int row, int col);
    void RemoveElement(int posKey);
    void RemoveElement(int row, int col) { RemoveElement(TilePos::GetKey(row, col)); }
    void SetElementNone(TilePos cell);
    void SetElementColor(TilePos cell, ElementColor color);
    void SetEffectType(TilePos cell, EffectType effectType);
    void SetElement(TilePos cell, ElementType type, int level);
    /// A magic hat that shows the effect and draws by the rule `gid` of the page.
    void SetElementMagicHat(TilePos cell, EffectType effectType, int gid);
    void SetLock(TilePos cell, LockType lockType, int lockLevel);

    // Elements of one cell with options of their own, and what an element takes with it when it goes. See
    // LevelPageLayer.Elements.cpp.
    void SetElementCrystalBall(TilePos cell, ElementType type, ElementColor color, int capacity);
    /// Every element of the page takes the capacity, which only crystal balls read.
    void UpdateCrystalBallCapacity(int capacity);
    void SetElementColoredBox(TilePos cell, ElementType type, int level, ElementColor color);
    void SetElementFireTruck(TilePos cell, ElementType type, TileDirection direction);
    void SetElementCatHouse(TilePos cell, int level);
    /// Hides the cat house there, or shows it again.
    void EditElementCatHouse(TilePos cell);
    void SetElementFlower(TilePos cell, ElementType type, ElementColor color);
    void SetElementCarpetRoll(TilePos cell, ElementType type, int level, TileDirection direction);
    void SetElementCandle(TilePos cell, ElementType type, int level, ElementColor color);
    /// The numbered element there one place forward among those of its kind.
    void SetElementPriority(TilePos cell);
    /// A chocolate's links, from its neighbours and its own.
    void RemoveElementButtonsLine(const EditElementCfg& element);
    /// A juicer's three lists of target cells.
    void RemoveJuicerTargetPointCfg(const EditElementCfg& element);
    /// A shelf's cell out of the page's shelf groups.
    void RemoveShelf(const EditElementCfg& element);
    /// A shelf or current drawn again from the page's groups and lines.
    void ReloadLinkedNode(TilePos cell);
    /// An end off a current of more than three cells, else the whole current, whose cells turn to plain pieces.
    void RemoveElectricCurrent(const EditElementCfg& element);

    // Covers.
    void SetTileCover(TilePos cell, TileCoverType coverType, int coverLevel);
    void SetTopCover(int row, int col, TileCoverType coverType, int coverLevel);
    void RemoveTileCover(TilePos cell);
    /// Every real tile's cover, or top cover, at once.
    void SetAllTileCover(TileCoverType coverType, int coverLevel);
    /// Both covers of every real tile.
    void ClearAllTileCover();
    void SetAllTopCover(TileCoverType coverType, int coverLevel);
    void ClearAllTopCover() { SetAllTopCover(TileCoverType::None, TileCoverLevel::None); }

    // Walls, stashes, portals, gravity and belts. See LevelPageLayer.Tiles.cpp.
    /// A wall on one side of the cell, kept by whichever of the two cells is a real tile; `None` takes it off.
    void SetTileWall(TilePos cell, TileWallType wallType, int wallLevel, TileDirection wallDirection);
    void RemoveTileWall(int row, int col, TileDirection wallDirection);
    /// The stash of the template's kind anchored at the cell, over every cell that it covers.
    void SetTileStash(TilePos cell, const TileStash& tileStash);
    /// The stash that covers the cell, from all of its cells.
    void RemoveTileStash(TilePos cell);
    /// Pieces that leave the entrance come out at the exit.
    void SetTilePortal(TilePos enterPos, TilePos exitPos);
    /// The portals into and out of the cell.
    void RemoveTilePortal(TilePos cell);
    void SetTileGravity(int row, int col, TileGravity tileGravity);
    /// The belt over its cells, which lose their covers.
    void AddConveyor(const std::shared_ptr<EditConveyorCfg>& conveyorCfg);
    /// The first belt that runs over the cell.
    void RemoveConveyor(int row, int col);

    // Elements of more than one cell, and scarves. See LevelPageLayer.Blocks.cpp.
    void SetElement2_2(TilePos cell, ElementType type, int level);
    void SetElement3_3(TilePos cell, ElementType type, int level, ElementColor color);
    /// Three columns by two rows.
    void SetElement3_2(TilePos cell, ElementType type, int level);
    /// Of the first level; a Tesla machine comes after those on the page.
    void SetElementMutil(TilePos cell, ElementType type, int width, int height);
    void SetElementJuicer(TilePos cell, int level);
    void SetElementBush(TilePos cell, int level);
    void SetElement4Tile(TilePos cell, ElementType type, int level);
    void SetPotionBottle(TilePos cell, ElementType type, ElementColor color);
    void SetCandyBar(TilePos startPos, TilePos endPos);
    void SetColumn(TilePos startPos, TilePos endPos);
    void SetScarf(TilePos startPos, TilePos endPos);
    /// The first scarf over the cell.
    void RemoveScarf(int row, int col);
    void RemoveScarf(TilePos cell) { RemoveScarf(cell.Row, cell.Col); }

    // Jigsaws and curtains. See LevelPageLayer.Regions.cpp.
    /// The rectangle as a jigsaw, with the whole of every jigsaw that it touches.
    void AddJigsaw(TilePos startPos, TilePos endPos);
    /// One cell of the jigsaw there, which may split it, or all of it.
    void RemoveJigsaw(int row, int col, bool removeAll);
    void RemoveJigsaw(TilePos cell, bool removeAll) { RemoveJigsaw(cell.Row, cell.Col, removeAll); }
    /// The jigsaw there one place forward.
    void SetJigsawPriority(TilePos cell);
    /// Drops the jigsaws that an edit has left invalid.
    void CheckJigsawValid();
    void UpdateJigsawIndex();
    /// The rectangle as a curtain opened by the colour, in place of the curtains that it encloses.
    void AddCurtain(TilePos startPos, TilePos endPos, ElementColor selectedColor);
    /// The curtain there one place forward among those of its colour.
    void SetCurtainPriority(TilePos cell);
    void UpdateCurtainIndex(int key, int index);
    Ref<EditCurtainNode> GetCurtainNode(int key) const;
    void RemoveCurtain(TilePos cell);

    void SelectedElementNode(int row, int col) { _tilePageLayer->SelectedElementNode(row, col); }
    void UnselectedElementNode(int row, int col) { _tilePageLayer->UnselectedElementNode(row, col); }
    // The drawing's markers, lines and tiles, for callers that hold the panel only.
    void UpdateTargetPoints(const std::vector<TilePos>& targetPoints) {
        _tilePageLayer->UpdateTargetPoints(targetPoints);
    }
    void ClearTargetPoints() { _tilePageLayer->ClearTargetPoints(); }
    void UpdateAddPoints(const std::vector<TilePos>& points) { _tilePageLayer->UpdateAddPoints(points); }
    void ClearAddPoints() { _tilePageLayer->ClearAddPoints(); }
    void UpdateGuideMaskTiles(const std::vector<TilePos>& maskTiles) {
        _tilePageLayer->UpdateGuideMaskTiles(maskTiles);
    }
    void ClearGuideMaskTiles() { _tilePageLayer->ClearGuideMaskTiles(); }
    void UpdateGuideTouchTiles(const std::vector<TilePos>& touchTiles) {
        _tilePageLayer->UpdateGuideTouchTiles(touchTiles);
    }
    void ClearGuideTouchTiles() { _tilePageLayer->ClearGuideTouchTiles(); }
    void UpdateTile(int row, int col) { _tilePageLayer->UpdateTile(row, col); }
    void UpdateButtonsLines(const std::vector<TilePos>& linkdedPoints, int row, int col) {
        _tilePageLayer->UpdateButtonsLines(linkdedPoints, row, col);
    }
    void RemoveButtonsLines(int row, int col) { _tilePageLayer->RemoveButtonsLines(row, col); }
    const std::shared_ptr<EditLevelCfg>& LevelCfg() const { return _levelCfg; }
    const std::shared_ptr<EditTilePageCfg>& TilePageCfg() const { return _tilePageCfg; }
    void UpdateElementColor(const std::vector<ElementColor>& elementColors);

    const Ref<EditTilePageLayer>& TilePageLayer() const { return _tilePageLayer; }
    const std::shared_ptr<EditTilePageCfg>& Page() const { return _tilePageCfg; }

private:
    enum class BlockCheck { Block, FourTile, Redrawable };
    /// How a placement of one cell went: refused, written onto the element of its kind there, or a new element.
    enum class Placed { Not, InPlace, New };
    /// The inner walls that a block takes away: the four of the square at its anchor, or the one below it.
    enum class BlockWalls { Square, BelowAnchor };

    static std::shared_ptr<EditElementCfg> NewBlock(TilePos cell, ElementType type, int width, int height, int level,
                                                    ElementColor color);
    bool PlaceBlock(const std::shared_ptr<EditElementCfg>& element, BlockCheck check, BlockWalls walls);
    void PlaceLine(ElementType type, TilePos startPos, TilePos endPos);
    /// The elements and top covers of the cells go, for something that lies over all of them.
    void ClearUnder(const std::vector<TilePos>& cells);
    /// The wall on a side of the cell, kept by the cell or by the one across the edge.
    std::shared_ptr<TileWall> WallOn(TilePos cell, TileDirection side) const;
    /// What an element leaving the page takes with it: links, lists of target cells, shelf groups and currents.
    void RemoveLinked(const EditElementCfg& element);
    /// The portal that pieces take out of the entrance, from both of its cells.
    void RemovePortalFrom(TilePos enterPos);
    /// Writes the fields of a placement onto the element of the cell: in place when it is of the type already, else
    /// onto a new element in place of the old one, which passes its lock on when `keepLock`.
    template <class Write>
    Placed Place(TilePos cell, ElementType type, bool keepLock, Write write);
    /// The cells of the rectangle between two cells that lie on the page.
    std::vector<TilePos> CellsBetween(TilePos startPos, TilePos endPos) const;
    void RemoveWholeJigsaw(const JigsawCfg& jigsaw);
    /// The element of the cell when it has the type; else a new one of the type, the old one reset away.
    std::shared_ptr<EditElementCfg> Replace(TilePos cell, ElementType type, bool keepLock);
    void RedrawTile(int row, int col);

    std::shared_ptr<EditLevelCfg> _levelCfg;
    std::shared_ptr<EditTilePageCfg> _tilePageCfg;
    Ref<EditTilePageLayer> _tilePageLayer;
};

}  // namespace LevelEditor
