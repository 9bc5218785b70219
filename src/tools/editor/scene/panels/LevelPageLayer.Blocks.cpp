// The page panel's elements of more than one cell: blocks anchored at their top-left cell, candy bars and columns
// laid from one cell to another, and scarves; and covers laid over the whole page. A placement is made whole or not
// at all.
#include "tools/editor/scene/panels/LevelPageLayer.h"

namespace LevelEditor {
namespace {

// A single cell passes too, as both its row and its column match. From (2,1) to (2,5) passes by
// the row; from (2,1) to (3,5) fails on both.
bool SharesLine(TilePos start, TilePos end) {
    return start.Row == end.Row || start.Col == end.Col;
}

}  // namespace

void LevelPageLayer::SetElement2_2(TilePos cell, ElementType type, int level) {
    PlaceBlock(NewBlock(cell, type, 2, 2, level, ElementColor::Random), BlockCheck::Block, BlockWalls::Square);
}

void LevelPageLayer::SetElement3_3(TilePos cell, ElementType type, int level, ElementColor color) {
    PlaceBlock(NewBlock(cell, type, 3, 3, level, color), BlockCheck::Block, BlockWalls::Square);
}

void LevelPageLayer::SetElement3_2(TilePos cell, ElementType type, int level) {
    PlaceBlock(NewBlock(cell, type, 3, 2, level, ElementColor::Random), BlockCheck::Block, BlockWalls::Square);
}

void LevelPageLayer::SetElementMutil(TilePos cell, ElementType type, int width, int height) {
    PlaceBlock(NewBlock(cell, type, width, height, ElementLevel::Lv1, ElementColor::Random), BlockCheck::Block,
               BlockWalls::Square);
}

// One cell wide and two high, so its only inner edge is the one under the anchor, which is the
// wall that BelowAnchor removes.
void LevelPageLayer::SetElementJuicer(TilePos cell, int level) {
    PlaceBlock(NewBlock(cell, ElementType::Juicer, 1, 2, level, ElementColor::Random), BlockCheck::Redrawable,
               BlockWalls::BelowAnchor);
}

void LevelPageLayer::SetElementBush(TilePos cell, int level) {
    PlaceBlock(NewBlock(cell, ElementType::Bush, 2, 2, level, ElementColor::Random), BlockCheck::Redrawable,
               BlockWalls::BelowAnchor);
}

void LevelPageLayer::SetElement4Tile(TilePos cell, ElementType type, int level) {
    PlaceBlock(NewBlock(cell, type, 2, 2, level, ElementColor::Random), BlockCheck::FourTile, BlockWalls::Square);
}

void LevelPageLayer::SetPotionBottle(TilePos cell, ElementType type, ElementColor color) {
    PlaceBlock(NewBlock(cell, type, 2, 2, ElementLevel::Lv1, color), BlockCheck::FourTile, BlockWalls::Square);
}

// Builds the block detached from the page: nothing on the board changes until PlaceBlock accepts
// it. A TeslaMachine needs the goal type, because PlaceBlock finds the blocks to number by casting
// to it.
std::shared_ptr<EditElementCfg> LevelPageLayer::NewBlock(TilePos cell, ElementType type, int width, int height,
                                                         int level, ElementColor color) {
    auto element = type == ElementType::TeslaMachine ? std::make_shared<EditGoalElementCfg>(cell.Row, cell.Col)
                                                     : std::make_shared<EditElementCfg>(cell.Row, cell.Col);
    element->SetElementType(type);
    element->SetWidth(width);
    element->SetHeight(height);
    element->SetElementLevel(level);
    element->SetElementColor(color);
    return element;
}

// The check runs on the finished block before anything is touched, so a refusal returns false with
// the page as it was. After that the order is fixed: clear the cells, open the walls, store the
// block, number it, draw it.
bool LevelPageLayer::PlaceBlock(const std::shared_ptr<EditElementCfg>& element, BlockCheck check, BlockWalls walls) {
    const bool valid = check == BlockCheck::Block      ? _tilePageCfg->Check2_2Valid(*element)
                       : check == BlockCheck::FourTile ? _tilePageCfg->Check4TileValid(*element)
                                                       : _tilePageCfg->CheckJuicerValid(*element);
    if (!valid) {
        return false;
    }
    // Must come before the block is stored, since RemoveElement works by cell and would otherwise
    // take the new block away.
    ClearUnder(element->Points());
    const TilePos anchor = element->Pos;
    RemoveTileWall(anchor.Row, anchor.Col, TileDirection::Down);
    if (walls == BlockWalls::Square) {
        // With the wall removed above, these open the four edges inside the anchor's 2x2 square.
        // For an anchor at (3,4): below and right of (3,4), then left of and above (4,5), which
        // are the edges it shares with (4,4) and (3,5).
        RemoveTileWall(anchor.Row, anchor.Col, TileDirection::Right);
        RemoveTileWall(anchor.Row + 1, anchor.Col + 1, TileDirection::Left);
        RemoveTileWall(anchor.Row + 1, anchor.Col + 1, TileDirection::Up);
    }
    _tilePageCfg->SetEditElementCfg(element);
    // A machine placed now comes after those already on the page; drawing one again keeps its number.
    if (const auto machine = std::dynamic_pointer_cast<EditGoalElementCfg>(element)) {
        // Read after the block is stored, so the count includes it: with two machines already
        // there it is 3, and the new one gets priority 2. Priorities therefore start at 0.
        machine->SetPriority(_tilePageCfg->GetElementCount(ElementType::TeslaMachine) - 1);
    }
    _tilePageLayer->UpdateElementNode(anchor.Row, anchor.Col);
    return true;
}

// Takes both the element and the top cover from each cell; callers run it only once their check
// has passed, as it cannot be undone here.
void LevelPageLayer::ClearUnder(const std::vector<TilePos>& cells) {
    for (const TilePos cell : cells) {
        RemoveElement(cell.Row, cell.Col);
        SetTopCover(cell.Row, cell.Col, TileCoverType::None, TileCoverLevel::None);
    }
}

// Walks the tiles that the page holds rather than rows and columns, so no cell without a tile
// configuration is visited.
void LevelPageLayer::SetAllTileCover(TileCoverType coverType, int coverLevel) {
    for (const auto& [key, tile] : _tilePageCfg->EditTileCfgs()) {
        SetTileCover(tile->Pos, coverType, coverLevel);
    }
}

void LevelPageLayer::ClearAllTileCover() {
    for (const auto& [key, tile] : _tilePageCfg->EditTileCfgs()) {
        RemoveTileCover(tile->Pos);
    }
}

void LevelPageLayer::SetAllTopCover(TileCoverType coverType, int coverLevel) {
    for (const auto& [key, tile] : _tilePageCfg->EditTileCfgs()) {
        SetTopCover(tile->Pos.Row, tile->Pos.Col, coverType, coverLevel);
    }
}

void LevelPageLayer::SetCandyBar(TilePos startPos, TilePos endPos) {
    PlaceLine(ElementType::CandyBar, startPos, endPos);
}

void LevelPageLayer::SetColumn(TilePos startPos, TilePos endPos) {
    PlaceLine(ElementType::Column, startPos, endPos);
}

// Type and ends are set before the validity check, because both the check and ClearUnder work from
// the laid line. A slanted or refused line returns before any cell is cleared.
void LevelPageLayer::PlaceLine(ElementType type, TilePos startPos, TilePos endPos) {
    if (!SharesLine(startPos, endPos)) {
        return;
    }
    auto line = std::make_shared<EditLineElementCfg>(startPos.Row, startPos.Col);
    line->SetElementType(type);
    line->SetStartEndPos(startPos, endPos);
    if (!_tilePageCfg->CheckCandyBarValid(*line)) {
        return;
    }
    ClearUnder(line->Points());
    _tilePageCfg->SetEditElementCfg(line);
    _tilePageLayer->UpdateElementNode(startPos.Row, startPos.Col);
}

void LevelPageLayer::SetScarf(TilePos startPos, TilePos endPos) {
    if (!SharesLine(startPos, endPos)) {
        return;
    }
    ScarfCfg scarf(startPos, endPos);
    if (!_tilePageCfg->CheckScarfCfgValid(scarf)) {
        return;
    }
    _tilePageCfg->AddScarfCfg(std::move(scarf));
    // The local scarf has been moved from, so the view is given the stored one, which is the last
    // in the list.
    _tilePageLayer->UpdateScarfNode(_tilePageCfg->ScarfCfgs.back());
}

// Any cell of the scarf will do, not just an end. If scarves share the cell, only the first in the
// list goes.
void LevelPageLayer::RemoveScarf(int row, int col) {
    const auto found = std::ranges::find_if(_tilePageCfg->ScarfCfgs, [=](const ScarfCfg& scarf) {
        return std::ranges::count(scarf.TilePoints, TilePos{row, col}) > 0;
    });
    if (found != _tilePageCfg->ScarfCfgs.end()) {
        // The view goes first: it needs the scarf's data, and found must not be used once the
        // model has erased the entry.
        _tilePageLayer->RemoveScarfNode(*found);
        _tilePageCfg->RemoveScarfCfg(&*found);
    }
}

}  // namespace LevelEditor
