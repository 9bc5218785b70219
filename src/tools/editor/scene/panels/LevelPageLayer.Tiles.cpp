// The page panel's edits of what lies in and between the tiles rather than on them: walls on the edges between cells,
// envelope stashes over blocks of tiles, portals from one cell to another, the way a tile's pieces fall, and belts.
#include "tools/editor/scene/panels/LevelPageLayer.h"
#include "match3/model/TileConvert.h"

namespace LevelEditor {

// Either of the two tiles that share an edge can record its wall: the right side of a cell is also
// the left side of the cell to its right. The cell's own record wins, and null means that neither
// has one.
std::shared_ptr<TileWall> LevelPageLayer::WallOn(TilePos cell, TileDirection side) const {
    const auto tile = _tilePageCfg->GetEditTileCfg(cell.Row, cell.Col);
    if (const auto own = tile ? tile->GetTileWall(side) : nullptr) {
        return own;
    }
    const TilePos across = cell.Step(side);
    const auto other = _tilePageCfg->GetEditTileCfg(across.Row, across.Col);
    return other ? other->GetTileWall(TileConvert::ReverseDirection(side)) : nullptr;
}

void LevelPageLayer::SetTileWall(TilePos cell, TileWallType wallType, int wallLevel, TileDirection wallDirection) {
    if (wallType == TileWallType::None || wallLevel == TileWallLevel::None) {
        RemoveTileWall(cell.Row, cell.Col, wallDirection);
        return;
    }
    if (const auto wall = WallOn(cell, wallDirection); wall && wall->WallType == wallType) {
        return;
    }
    // No wall runs through an element: both sides of the edge would be the same piece.
    const TilePos across = cell.Step(wallDirection);
    if (const auto element = _tilePageCfg->GetEditElementCfg(cell.Row, cell.Col);
        element && !element->IsSingleTile() && element->Area().Contains(across)) {
        return;
    }
    const TileDirection facing = TileConvert::ReverseDirection(wallDirection);
    // The edge ends up with one record: the cell's own tile takes it and the neighbour's is wiped,
    // else a wall placed earlier from the other side would stay beside it. If the cell has no real
    // tile, the neighbour keeps the wall on its facing side.
    if (IsRealTile(cell)) {
        _tilePageCfg->GetEditTileCfg(cell.Row, cell.Col)->SetTileWall(wallType, wallLevel, wallDirection);
        if (IsRealTile(across)) {
            _tilePageCfg->GetEditTileCfg(across.Row, across.Col)
                ->SetTileWall(TileWallType::None, TileWallLevel::None, facing);
        }
    } else if (IsRealTile(across)) {
        _tilePageCfg->GetEditTileCfg(across.Row, across.Col)->SetTileWall(wallType, wallLevel, facing);
    } else {
        return;
    }
    _tilePageLayer->UpdateTileWall(cell.Row, cell.Col, wallDirection);
}

void LevelPageLayer::RemoveTileWall(int row, int col, TileDirection wallDirection) {
    const TilePos cell{row, col};
    if (!WallOn(cell, wallDirection)) {
        return;
    }
    const TilePos across = cell.Step(wallDirection);
    // Both records are wiped, because WallOn falls back to the neighbour's and would still find a
    // wall if only this one went. IsRealTile also ensures that the tile pointer used here is not
    // null.
    if (IsRealTile(cell)) {
        _tilePageCfg->GetEditTileCfg(row, col)->SetTileWall(TileWallType::None, TileWallLevel::None, wallDirection);
    }
    if (IsRealTile(across)) {
        _tilePageCfg->GetEditTileCfg(across.Row, across.Col)
            ->SetTileWall(TileWallType::None, TileWallLevel::None, TileConvert::ReverseDirection(wallDirection));
    }
    _tilePageLayer->UpdateTileWall(row, col, wallDirection);
}

void LevelPageLayer::SetTileStash(TilePos cell, const TileStash& tileStash) {
    TileStash stash = tileStash;
    // The argument serves as a template: its own position is overwritten. This has to happen
    // before CheckTileStashValid, which is handed the stash at the place where it is to lie.
    stash.Pos = cell;
    if (!IsRealTile(cell) || !_tilePageCfg->CheckTileStashValid(stash)) {
        return;
    }
    // The anchor carries the stash for all of its cells, as the level file keeps it.
    _tilePageCfg->GetEditTileCfg(cell.Row, cell.Col)->SetTileStash(stash);
    _tilePageLayer->UpdateTileStash(cell.Row, cell.Col);
}

void LevelPageLayer::RemoveTileStash(TilePos cell) {
    const TileStash* stash = _tilePageCfg->GetStashAt(cell);
    if (!stash) {
        return;
    }
    // Any covered cell leads to the anchor, whose tile holds the record. The position is copied
    // because the next call clears the stash that the pointer came from.
    const TilePos anchor = stash->Pos;
    _tilePageCfg->GetEditTileCfg(anchor.Row, anchor.Col)->SetTileStash(std::nullopt);
    _tilePageLayer->UpdateTileStash(anchor.Row, anchor.Col);
}

void LevelPageLayer::SetTilePortal(TilePos enterPos, TilePos exitPos) {
    if (enterPos == exitPos) {
        return;
    }
    const auto entrance = _tilePageCfg->GetEditTileCfg(enterPos.Row, enterPos.Col);
    const auto exit = _tilePageCfg->GetEditTileCfg(exitPos.Row, exitPos.Col);
    // Either end may be a normal tile. Besides that, an entry tile can only send pieces into a
    // portal and an exit tile can only receive them.
    const auto takes = [](const auto& tile, TileType allowed) {
        return tile && (tile->Type == TileType::Normal || tile->Type == allowed);
    };
    // An end already used in the same role refuses the new portal, so the old one has to be
    // removed first. With a portal from A to B, one from B to C is accepted, but not one from A to
    // C.
    if (!takes(entrance, TileType::Enter) || entrance->TilePortalExit || !takes(exit, TileType::Exit) ||
        exit->TilePortalEnter) {
        return;
    }
    const TilePortal portal{.TilePosEnter = enterPos, .TilePosExit = exitPos};
    // Both tiles store the same pair, each under the name of the far end: the entrance in
    // TilePortalExit, the exit in TilePortalEnter. RemovePortalFrom relies on this to get from one
    // to the other.
    entrance->SetTilePortalExit(portal);
    exit->SetTilePortalEnter(portal);
    for (const TilePos cell : {enterPos, exitPos}) {
        _tilePageLayer->UpdateTilePortalEnter(cell.Row, cell.Col);
        _tilePageLayer->UpdateTilePortalExit(cell.Row, cell.Col);
    }
    _tilePageLayer->UpdateTilePortalLine(enterPos.Row, enterPos.Col);
    _tilePageLayer->UpdateTileGravity(exitPos.Row, exitPos.Col, true);
}

void LevelPageLayer::RemoveTilePortal(TilePos cell) {
    const auto tile = _tilePageCfg->GetEditTileCfg(cell.Row, cell.Col);
    if (!tile) {
        return;
    }
    // A cell can be the exit of one portal and the entrance of another, so the two halves are
    // checked separately.
    if (tile->TilePortalEnter) {
        RemovePortalFrom(tile->TilePortalEnter->TilePosEnter);
        // A portal whose entrance lost its tile is still recorded here.
        tile->SetTilePortalEnter(std::nullopt);
        _tilePageLayer->UpdateTilePortalEnter(cell.Row, cell.Col);
    }
    if (tile->TilePortalExit) {
        RemovePortalFrom(cell);
    }
}

void LevelPageLayer::RemovePortalFrom(TilePos enterPos) {
    const auto entrance = _tilePageCfg->GetEditTileCfg(enterPos.Row, enterPos.Col);
    if (!entrance || !entrance->TilePortalExit) {
        return;
    }
    // Read before the reset below, which drops the record that holds it.
    const TilePos exitPos = entrance->TilePortalExit->TilePosExit;
    entrance->SetTilePortalExit(std::nullopt);
    if (const auto exit = _tilePageCfg->GetEditTileCfg(exitPos.Row, exitPos.Col)) {
        exit->SetTilePortalEnter(std::nullopt);
    }
    for (const TilePos cell : {enterPos, exitPos}) {
        _tilePageLayer->UpdateTilePortalEnter(cell.Row, cell.Col);
        _tilePageLayer->UpdateTilePortalExit(cell.Row, cell.Col);
    }
    _tilePageLayer->UpdateTilePortalLine(enterPos.Row, enterPos.Col);
    _tilePageLayer->UpdateTileGravity(exitPos.Row, exitPos.Col, true);
}

void LevelPageLayer::SetTileGravity(int row, int col, TileGravity tileGravity) {
    if (tileGravity == TileGravity::None || !IsRealTile({row, col})) {
        return;
    }
    _tilePageCfg->GetEditTileCfg(row, col)->SetTileGravity(tileGravity);
    _tilePageLayer->UpdateTileGravity(row, col, true);
    _tilePageLayer->UpdateTilePortalEnter(row, col);
    _tilePageLayer->UpdateTilePortalExit(row, col);
}

void LevelPageLayer::AddConveyor(const std::shared_ptr<EditConveyorCfg>& conveyorCfg) {
    if (!conveyorCfg || conveyorCfg->TilePoints().size() < 2) {
        return;
    }
    // Upholds from this side the rule of SetTileCover, which refuses covers on a belt: whatever
    // lies there already is taken off, top covers included.
    for (const TilePos cell : conveyorCfg->TilePoints()) {
        RemoveTileCover(cell);
    }
    _tilePageCfg->AddConveyorCfg(conveyorCfg);
    _tilePageLayer->UpdateConveyorNode(*conveyorCfg);
}

void LevelPageLayer::RemoveConveyor(int row, int col) {
    for (const std::shared_ptr<EditConveyorCfg>& belt : _tilePageCfg->EditConveyorCfgs()) {
        if (belt->Contains({row, col})) {
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the page lets go of the belt meanwhile.
            const std::shared_ptr<EditConveyorCfg> removed = belt;
            _tilePageLayer->RemoveConveyorNode(*removed);
            _tilePageCfg->RemoveConveyorCfg(removed.get());
            // Leaving at once matters, as the loop must not step on through a list that has just
            // lost an entry.
            return;
        }
    }
}

}  // namespace LevelEditor
