/*
 * Applies edits of single cells (tile type, piece, lock, covers) to the page's data and redraws
 * what they touched. A typical setter checks IsRealTile, changes the records held by
 * `_tilePageCfg` and only then has `_tilePageLayer` redraw the cell. Setters that change the kind
 * of piece go through Replace, which clears the cell by way of ResetElement when the type differs.
 * Erasing a tile reaches furthest, since walls, stash, portals, belt, scarf and covers have to be
 * dealt with before the tile goes. Init has to come first, because the edits use the page and
 * drawing that it sets.
 */
#include "tools/editor/scene/panels/LevelPageLayer.h"

#include <algorithm>

#include "match3/model/TileConvert.h"

namespace LevelEditor {
namespace {

constexpr TileDirection kSides[] = {TileDirection::Up, TileDirection::Left, TileDirection::Down, TileDirection::Right};

}  // namespace

void LevelPageLayer::Init(std::shared_ptr<EditLevelCfg> levelCfg, std::shared_ptr<EditTilePageCfg> tilePageCfg) {
    _levelCfg = std::move(levelCfg);
    _tilePageCfg = std::move(tilePageCfg);
    const Ref<GameObject> board = Node().Child("TilePageLayer");
    _tilePageLayer = board->GetOrAdd<EditTilePageLayer>();
    ContentSize = kContentSize;
    // The member, not the parameter: the parameter was moved from above and is empty now.
    _tilePageLayer->Init(_tilePageCfg, kContentSize);
    Node().SetLocalScale(1.f);
}

void LevelPageLayer::Reset() {
    _tilePageCfg->Reset();
    ContentSize = kContentSize;
    _tilePageLayer->Init(_tilePageCfg, kContentSize);
}

TilePos LevelPageLayer::CellAt(Vec2 worldPosition) const {
    return TilePos::GetTilePos(_tilePageLayer->Node().ToLocal(worldPosition), _tilePageLayer->ContentSize);
}

// A tile record of type `None` counts as no tile. A true result also promises that GetEditTileCfg
// returns a non-null pointer, which the setters use without another check.
bool LevelPageLayer::IsRealTile(TilePos cell) const {
    const auto tile = _tilePageCfg->GetEditTileCfg(cell.Row, cell.Col);
    return tile && tile->Type != TileType::None;
}

void LevelPageLayer::SetJigsawShow() {
    // The jigsaws fade with the scarves and curtains (SetScarfShow); fading them here too would undo that.
}

void LevelPageLayer::RedrawTile(int row, int col) {
    _tilePageLayer->UpdateTile(row, col);
    _tilePageLayer->UpdateTileBorder(row, col);
    _tilePageLayer->UpdateTileGravity(row, col, true);
    _tilePageLayer->UpdateTileGenerator(row, col);
    _tilePageLayer->UpdateTileExit(row, col);
}

// Three cases: a cell without a tile gets one with a random piece, an existing tile changes type
// and keeps its piece, and `None` erases the tile with what hangs on it.
void LevelPageLayer::SetTileType(TilePos cell, TileType tileType) {
    const auto tile = _tilePageCfg->GetEditTileCfg(cell.Row, cell.Col);
    if (!tile) {
        if (tileType == TileType::None) {
            return;
        }
        _tilePageCfg->CreateNewTile(cell, tileType);
        RedrawTile(cell.Row, cell.Col);
        ResetElement(cell.Row, cell.Col);
        return;
    }
    if (tile->Type == tileType) {
        return;
    }
    if (tileType != TileType::None) {
        tile->SetTileType(tileType);
        // An entry tile takes no pieces from a portal, and an exit tile sends none into one.
        if (tileType == TileType::Enter && tile->TilePortalEnter) {
            RemovePortalFrom(tile->TilePortalEnter->TilePosEnter);
        }
        // Only an entry tile keeps its generator ID. Turning an entry tile into an exit, for
        // instance, zeroes the ID here and cuts its outgoing portal below, while an incoming
        // portal stays.
        if (tileType != TileType::Enter) {
            tile->SetTileGeneratorID(0);
        }
        if (tileType == TileType::Exit) {
            RemovePortalFrom(cell);
        }
        RedrawTile(cell.Row, cell.Col);
        return;
    }
    // Erasing: a wall on a side of the cell stays with the real tile across it.
    for (const TileDirection side : kSides) {
        const TilePos across = cell.Step(side);
        if (const auto wall = WallOn(cell, side); wall && wall->IsActive() && IsRealTile(across)) {
            _tilePageCfg->GetEditTileCfg(across.Row, across.Col)
                ->SetTileWall(wall->WallType, wall->WallLevel, TileConvert::ReverseDirection(side));
            _tilePageLayer->UpdateTileWall(across.Row, across.Col);
        }
    }
    // These must run while the tile still exists, since RemoveTilePortal and RemoveTileCover do
    // nothing without one. A stash or belt goes as a whole, even if it only passes over this cell.
    RemoveTileStash(cell);
    RemoveTilePortal(cell);
    RemoveConveyor(cell.Row, cell.Col);
    RemoveScarf(cell);
    RemoveTileCover(cell);
    _tilePageCfg->RemoveTile(cell);
    // The reset breaks up an element of several cells into one random piece per cell, then the
    // removal takes only the piece of this cell. Erasing one cell of a 2 by 2 block so leaves
    // three plain pieces, where RemoveElement alone would empty all four cells.
    ResetElement(cell.Row, cell.Col);
    RemoveElement(cell.Row, cell.Col);
    RedrawTile(cell.Row, cell.Col);
    _tilePageLayer->UpdateTopCover(cell.Row, cell.Col);
    _tilePageLayer->UpdateTileWall(cell.Row, cell.Col);
    // A jigsaw left over no tile at all is no picture any more.
    CheckJigsawValid();
}

void LevelPageLayer::UpdateAllTileEnter() {
    for (const auto& [key, tile] : _tilePageCfg->EditTileCfgs()) {
        if (tile->Type == TileType::Enter) {
            // The tile's label tells its rule and whether that rule lays first pieces.
            _tilePageLayer->UpdateTile(tile->Pos.Row, tile->Pos.Col);
            _tilePageLayer->UpdateTileGenerator(tile->Pos.Row, tile->Pos.Col);
        }
    }
}

// Flips the flag, so a second call on the same cell undoes the first.
void LevelPageLayer::SetTileProtected(TilePos cell) {
    if (const auto tile = _tilePageCfg->GetEditTileCfg(cell.Row, cell.Col)) {
        tile->SetProtected(!tile->Protected);
        _tilePageLayer->UpdateTile(cell.Row, cell.Col);
    }
}

void LevelPageLayer::ResetElement(int row, int col) {
    const auto element = _tilePageCfg->GetEditElementCfg(row, col);
    if (!element || element->Type == ElementType::None) {
        const auto fresh = std::make_shared<EditElementCfg>(row, col);
        fresh->SetElementType(ElementType::Normal);
        fresh->SetElementColor(ElementColor::Random);
        _tilePageCfg->SetEditElementCfg(fresh);
        _tilePageLayer->UpdateElementNode(row, col);
        return;
    }
    RemoveLinked(*element);
    // Taken before the element leaves the page, because each of its cells needs a piece of its own
    // afterwards: a 3 by 2 block turns into six random ones.
    const std::vector<TilePos> covered = element->Points();
    _tilePageCfg->RemoveEditElementCfg(element);
    for (const TilePos point : covered) {
        Log::Info("Reset key: {0}", point.Key());
        const auto fresh = std::make_shared<EditElementCfg>(point.Row, point.Col);
        fresh->SetElementType(ElementType::Normal);
        fresh->SetElementColor(ElementColor::Random);
        _tilePageCfg->SetEditElementCfg(fresh);
        _tilePageLayer->UpdateElementNode(point.Row, point.Col);
    }
}

// Unlike ResetElement, this puts no new pieces in the cells that the element covered. Each of them
// is redrawn, not just the one that was asked for.
void LevelPageLayer::RemoveElement(int posKey) {
    const auto element = _tilePageCfg->GetEditElementCfg(posKey);
    if (!element) {
        return;
    }
    RemoveLinked(*element);
    const std::vector<TilePos> covered = element->Points();
    _tilePageCfg->RemoveEditElementCfg(element);
    for (const TilePos point : covered) {
        _tilePageLayer->UpdateElementNode(point.Row, point.Col);
    }
}

std::shared_ptr<EditElementCfg> LevelPageLayer::Replace(TilePos cell, ElementType type, bool keepLock) {
    auto current = _tilePageCfg->GetEditElementCfg(cell.Row, cell.Col);
    // An element of the right type is handed back as it is, lock included, whatever `keepLock`
    // says. The flag matters only when the type changes.
    if (current && current->Type == type) {
        return current;
    }
    const LockType lock = current && keepLock ? current->Lock : LockType::None;
    const int lockLevel = current && keepLock ? current->LockStrength : 0;
    if (current && current->Type != type) {
        Log::Info("Remove: {0} ", EnumName(current->Type));
    }
    ResetElement(cell.Row, cell.Col);
    // The new element is not on the page yet, where the cell holds the random piece from the
    // reset. The caller has to fill it, store it with SetEditElementCfg and redraw the cell.
    auto fresh = std::make_shared<EditElementCfg>(cell.Row, cell.Col);
    fresh->SetElementType(type);
    if (lock != LockType::None) {
        fresh->SetLock(lock, lockLevel);
    }
    return fresh;
}

void LevelPageLayer::SetElementNone(TilePos cell) {
    if (!IsRealTile(cell)) {
        return;
    }
    // Gives the other cells of a larger element pieces of their own, so that only this cell ends
    // up empty.
    ResetElement(cell.Row, cell.Col);
    const auto none = std::make_shared<EditElementCfg>(cell.Row, cell.Col);
    none->SetElementType(ElementType::None);
    _tilePageCfg->SetEditElementCfg(none);
    _tilePageLayer->UpdateElementNode(cell.Row, cell.Col);
}

void LevelPageLayer::SetElementColor(TilePos cell, ElementColor color) {
    if (!IsRealTile(cell)) {
        return;
    }
    // Recolouring a locked plain piece keeps its lock, since Replace returns that very piece;
    // painting over a locked element of another type drops the lock.
    const auto element = Replace(cell, ElementType::Normal, false);
    element->SetElementColor(color);
    _tilePageCfg->SetEditElementCfg(element);
    _tilePageLayer->UpdateElementNode(cell.Row, cell.Col);
}

void LevelPageLayer::SetEffectType(TilePos cell, EffectType effectType) {
    if (!IsRealTile(cell)) {
        return;
    }
    const auto element = Replace(cell, ElementType::Effect, true);
    element->SetEffectType(effectType);
    _tilePageCfg->SetEditElementCfg(element);
    _tilePageLayer->UpdateElementNode(cell.Row, cell.Col);
}

void LevelPageLayer::SetElement(TilePos cell, ElementType type, int level) {
    if (!IsRealTile(cell)) {
        return;
    }
    const auto element = Replace(cell, type, true);
    element->SetElementLevel(level);
    _tilePageCfg->SetEditElementCfg(element);
    // SetTileCover refuses a cover under such a piece; this holds the same rule when the piece
    // comes after the cover.
    if (element->IsPermanentAndImmovable()) {
        RemoveTileStash(cell);
        RemoveTileCover(cell);
    }
    _tilePageLayer->UpdateElementNode(cell.Row, cell.Col);
}

void LevelPageLayer::SetElementMagicHat(TilePos cell, EffectType effectType, int gid) {
    if (!IsRealTile(cell)) {
        return;
    }
    const auto element = Replace(cell, ElementType::MagicHat, true);
    element->SetElementLevel(ElementLevel::Lv3);
    element->SetEffectType(effectType);
    element->Param1 = gid;
    _tilePageCfg->SetEditElementCfg(element);
    _tilePageLayer->UpdateElementNode(cell.Row, cell.Col);
}

void LevelPageLayer::SetLock(TilePos cell, LockType lockType, int lockLevel) {
    if (!IsRealTile(cell)) {
        return;
    }
    const auto element = _tilePageCfg->GetEditElementCfg(cell.Row, cell.Col);
    if (!element || (element->Type == ElementType::Normal && element->Color == ElementColor::None)) {
        return;
    }
    element->SetLock(lockType, lockLevel);
    _tilePageLayer->UpdateElementNode(cell.Row, cell.Col);
}

void LevelPageLayer::SetTileCover(TilePos cell, TileCoverType coverType, int coverLevel) {
    if (!IsRealTile(cell)) {
        return;
    }
    const auto tile = _tilePageCfg->GetEditTileCfg(cell.Row, cell.Col);
    const bool places = coverType != TileCoverType::None && coverLevel != TileCoverLevel::None;
    const TileCoverType before = tile->Cover ? tile->Cover->CoverType : TileCoverType::None;
    // Nothing to do when there is no cover to clear or the same one lies there already. When
    // placing, `coverType` is not `None`, so a match with `before` proves that the cover read here
    // exists.
    if ((!places && !tile->Cover) || (places && before == coverType && tile->Cover->CoverLevel == coverLevel)) {
        return;
    }
    // No cover under a piece that never moves, no jam under a box that takes colours, none on a belt.
    const auto element = _tilePageCfg->GetEditElementCfg(cell.Row, cell.Col);
    const bool jamRefused = coverType == TileCoverType::Jam && element &&
                            (element->Type == ElementType::ColoredBox || element->Type == ElementType::CatHouse);
    // Tested for placing only. Clearing must get through, as SetElement strips the covers after it
    // has already stored the immovable piece.
    if (places &&
        ((element && element->IsPermanentAndImmovable()) || jamRefused || _tilePageCfg->GetEditConveyor(cell))) {
        return;
    }
    tile->SetTileCover(coverType, coverLevel);
    _tilePageLayer->UpdateTileCover(cell.Row, cell.Col);
    // Carpet and jam are drawn joined up with the covers around them.
    const auto joins = [](TileCoverType type) { return type == TileCoverType::Carpet || type == TileCoverType::Jam; };
    // The old type counts as well: taking a carpet away changes the joins of its neighbours just
    // as laying one does.
    if (joins(before) || joins(coverType)) {
        for (const TilePos next : TileRange::Around(cell, 1)) {
            if (next != cell) {
                _tilePageLayer->UpdateTileCover(next.Row, next.Col);
            }
        }
    }
}

void LevelPageLayer::SetTopCover(int row, int col, TileCoverType coverType, int coverLevel) {
    const TilePos cell{row, col};
    if (!IsRealTile(cell)) {
        return;
    }
    const bool places = coverType != TileCoverType::None && coverLevel != TileCoverLevel::None;
    const auto element = _tilePageCfg->GetEditElementCfg(row, col);
    // Refuses to place over an element of several cells or over chocolate. As `places` comes
    // first, a top cover can still be cleared there.
    if (places && element && (!element->IsSingleTile() || element->Type == ElementType::Chocolate)) {
        return;
    }
    const auto tile = _tilePageCfg->GetEditTileCfg(row, col);
    const TileCoverType before = tile->TopCover ? tile->TopCover->CoverType : TileCoverType::None;
    tile->SetTopCover(coverType, coverLevel);
    _tilePageLayer->UpdateTopCover(row, col);
    // Ice and walls are drawn joined up with those around them.
    const auto joins = [](TileCoverType type) { return type == TileCoverType::Ice || type == TileCoverType::Wall; };
    if (joins(before) || joins(coverType)) {
        for (const TilePos next : TileRange::Around(cell, 1)) {
            if (next != cell) {
                _tilePageLayer->UpdateTopCover(next.Row, next.Col);
            }
        }
    }
}

void LevelPageLayer::RemoveTileCover(TilePos cell) {
    // As two clearings, so that the carpet, jam, ice or wall around the cell is drawn without it.
    SetTileCover(cell, TileCoverType::None, TileCoverLevel::None);
    SetTopCover(cell.Row, cell.Col, TileCoverType::None, TileCoverLevel::None);
}

void LevelPageLayer::UpdateElementColor(const std::vector<ElementColor>& elementColors) {
    // Collected first, because ResetElement changes the elements that the loop below walks
    // through.
    std::vector<TilePos> reset;
    for (const auto& [key, element] : _tilePageCfg->EditElementCfgs()) {
        const bool coloured = element->Type == ElementType::Normal || element->Type == ElementType::CrystalBall ||
                              element->Type == ElementType::ColoredBox || element->Type == ElementType::Flower ||
                              element->Type == ElementType::PotionBottle || element->Type == ElementType::LightBulb;
        if (coloured && element->Color != ElementColor::None && element->Color != ElementColor::Random &&
            std::ranges::find(elementColors, element->Color) == elementColors.end()) {
            reset.push_back(element->Pos);
        }
    }
    for (const TilePos cell : reset) {
        const auto element = _tilePageCfg->GetEditElementCfg(cell.Row, cell.Col);
        // An earlier reset can have replaced this element already, and a cell listed twice is then
        // skipped. With only red and blue in the list, a green flower ends as a plain random
        // piece, not as a flower of another colour.
        if (element && (element->Type != ElementType::Normal || element->Color != ElementColor::Random)) {
            ResetElement(cell.Row, cell.Col);
        }
    }
}

}  // namespace LevelEditor
