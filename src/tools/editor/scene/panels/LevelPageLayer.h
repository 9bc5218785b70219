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
    /// The cell under a point of the world; it may lie off the board.
    TilePos CellAt(Vec2 worldPosition) const;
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

    // Covers.
    void SetTileCover(TilePos cell, TileCoverType coverType, int coverLevel);
    void SetTopCover(int row, int col, TileCoverType coverType, int coverLevel);
    void RemoveTileCover(TilePos cell);
    void RemoveTileStash(TilePos cell);

    void SelectedElementNode(int row, int col) { _tilePageLayer->SelectedElementNode(row, col); }
    void UnselectedElementNode(int row, int col) { _tilePageLayer->UnselectedElementNode(row, col); }
    void UpdateElementColor(const std::vector<ElementColor>& elementColors);

    const Ref<EditTilePageLayer>& TilePageLayer() const { return _tilePageLayer; }
    const std::shared_ptr<EditTilePageCfg>& Page() const { return _tilePageCfg; }

private:
    /// The element of the cell when it has the type; else a new one of the type, the old one reset away.
    std::shared_ptr<EditElementCfg> Replace(TilePos cell, ElementType type, bool keepLock);
    void RedrawTile(int row, int col);

    std::shared_ptr<EditLevelCfg> _levelCfg;
    std::shared_ptr<EditTilePageCfg> _tilePageCfg;
    Ref<EditTilePageLayer> _tilePageLayer;
};

}  // namespace LevelEditor
