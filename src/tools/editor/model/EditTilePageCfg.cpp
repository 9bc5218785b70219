/*
 * Turns the stored tiles, elements, generators and belts of a page into shared editable objects
 * and writes them back. InitEditCfgs fills the private containers on construction; after that,
 * edits to these four kinds go to the containers, and the inherited fields lag behind until
 * Commit, or Committed on a copy, rebuilds them through WriteInto. Range, in contrast, is changed
 * directly in the inherited field. An element is stored under each cell it covers, so writing and
 * counting elements act only where the map key equals the element's own Key().
 */
#include "tools/editor/model/EditTilePageCfg.h"

namespace LevelEditor {

EditTilePageCfg::EditTilePageCfg() {
    InitEditCfgs();
}

EditTilePageCfg::EditTilePageCfg(const TilePageCfg& tilePageCfg) : TilePageCfg(tilePageCfg) {
    InitEditCfgs();
}

void EditTilePageCfg::InitEditCfgs() {
    for (const auto& [cell, tile] : TileCfgs) {
        _tiles[cell.Key()] = std::make_shared<EditTileCfg>(tile);
    }
    for (const auto& [cell, element] : ElementCfgs) {
        auto editable = EditElementCfg::MakeEditable(element);
        // A record of nothing on a cell of a larger element is not the editor's to edit, but the file keeps it.
        if (editable->Type == ElementType::None && _elements.contains(editable->Key())) {
            // Storing the record in _elements would push the larger element off this cell, so it
            // is set aside for WriteInto.
            _nothingUnder.emplace(cell.Key(), element);
        } else {
            SetEditElementCfg(editable);
        }
    }
    // Range.Last holds an index, so one is added to get a count: a last row of 11 needs 12 rows,
    // and a smaller page still gets kDefaultRows.
    EditTileRowNum = std::max(Range.Last.Row + 1, kDefaultRows);
    EditTileColNum = std::max(Range.Last.Col + 1, kDefaultCols);
    for (const auto& [id, generator] : TileGeneratorCfgs) {
        // Keyed by the generator's own GeneratorID rather than the key it was stored under, so
        // WriteInto emits it under GeneratorID too.
        _generators[generator.GeneratorID] = std::make_shared<EditTileGeneratorCfg>(generator);
    }
    for (const ConveyorCfg& belt : ConveyorCfgs) {
        _conveyors.push_back(std::make_shared<EditConveyorCfg>(belt));
    }
}

void EditTilePageCfg::Commit() {
    WriteInto(*this);
}

TilePageCfg EditTilePageCfg::Committed() const {
    // The copy brings along the page fields that have no editable counterpart; WriteInto then
    // replaces the four containers that do.
    TilePageCfg page = static_cast<const TilePageCfg&>(*this);
    WriteInto(page);
    return page;
}

void EditTilePageCfg::WriteInto(TilePageCfg& page) const {
    page.TileCfgs.clear();
    for (const auto& [key, tile] : _tiles) {
        page.TileCfgs.emplace(tile->Pos, *tile);
    }
    page.ElementCfgs.clear();
    for (const auto& [key, element] : _elements) {
        // A 2x2 element appears under four keys but gives one record, at its own key. Its other
        // three cells write something only if the file had a record of nothing there.
        if (key == element->Key()) {
            page.ElementCfgs.emplace(element->Pos, *element);
        } else if (const auto nothing = _nothingUnder.find(key); nothing != _nothingUnder.end()) {
            page.ElementCfgs.emplace(nothing->second.Pos, nothing->second);
        }
    }
    page.TileGeneratorCfgs.clear();
    for (const auto& [id, generator] : _generators) {
        page.TileGeneratorCfgs.emplace(id, *generator);
    }
    page.ConveyorCfgs.clear();
    for (const auto& belt : _conveyors) {
        page.ConveyorCfgs.push_back(*belt);
    }
}

std::shared_ptr<EditTileCfg> EditTilePageCfg::GetEditTileCfg(int key) const {
    const auto found = _tiles.find(key);
    return found == _tiles.end() ? nullptr : found->second;
}

void EditTilePageCfg::CreateNewTile(TilePos tilePos, TileType tileType) {
    if (tileType == TileType::None) {
        return;
    }
    // The old tile object is replaced, not changed, so a view still holding it no longer sees the
    // page's tile.
    _tiles[tilePos.Key()] = std::make_shared<EditTileCfg>(tileType, tilePos.Row, tilePos.Col);
    // The bounds only grow here: rows 2 to 5 become 2 to 7 for a tile in row 7, and a tile inside
    // them changes nothing.
    Range.First = {std::min(Range.First.Row, tilePos.Row), std::min(Range.First.Col, tilePos.Col)};
    Range.Last = {std::max(Range.Last.Row, tilePos.Row), std::max(Range.Last.Col, tilePos.Col)};
}

void EditTilePageCfg::SetTile(std::shared_ptr<EditTileCfg> tileCfg) {
    if (tileCfg) {
        // The key is read before the pointer is emptied, because std::move is only a cast and the
        // transfer happens in the assignment itself.
        _tiles[tileCfg->Pos.Key()] = std::move(tileCfg);
    }
}

void EditTilePageCfg::RemoveTile(TilePos tilePos) {
    // Erased before the scans below, which would otherwise still find this tile and keep the
    // bounds where they are.
    _tiles.erase(tilePos.Key());
    const auto hasTileInRow = [this](int row) {
        for (int col = Range.First.Col; col <= Range.Last.Col; ++col) {
            // IsUsable also rejects tiles that are present but empty, so these do not hold a bound
            // in place.
            if (IsUsable({row, col})) {
                return true;
            }
        }
        return false;
    };
    const auto hasTileInCol = [this](int col) {
        for (int row = Range.First.Row; row <= Range.Last.Row; ++row) {
            if (IsUsable({row, col})) {
                return true;
            }
        }
        return false;
    };
    // Each bound moves only as far as the next row or column that still holds a tile; the others see where it went.
    if (tilePos.Row == Range.First.Row) {
        for (int row = Range.First.Row; row <= Range.Last.Row; ++row) {
            if (hasTileInRow(row)) {
                Range.First.Row = row;
                break;
            }
        }
    }
    if (tilePos.Row == Range.Last.Row) {
        for (int row = tilePos.Row; row >= Range.First.Row; --row) {
            if (hasTileInRow(row)) {
                Range.Last.Row = row;
                break;
            }
        }
    }
    if (tilePos.Col == Range.First.Col) {
        for (int col = Range.First.Col; col <= Range.Last.Col; ++col) {
            if (hasTileInCol(col)) {
                Range.First.Col = col;
                break;
            }
        }
    }
    if (tilePos.Col == Range.Last.Col) {
        for (int col = tilePos.Col; col >= Range.First.Col; --col) {
            if (hasTileInCol(col)) {
                Range.Last.Col = col;
                break;
            }
        }
    }
}

const TileStash* EditTilePageCfg::GetStashAt(TilePos tilePos) const {
    for (const auto& [key, tile] : _tiles) {
        if (tile->Stash && tile->Stash->Area().Contains(tilePos)) {
            // Points into the stash carried by the tile, so the caller does not own it and must
            // not keep it past a change to that tile.
            return &*tile->Stash;
        }
    }
    return nullptr;
}

std::shared_ptr<EditElementCfg> EditTilePageCfg::GetEditElementCfg(int key) const {
    const auto found = _elements.find(key);
    return found == _elements.end() ? nullptr : found->second;
}

void EditTilePageCfg::SetEditElementCfg(const std::shared_ptr<EditElementCfg>& elementCfg) {
    if (!elementCfg) {
        return;
    }
    for (const int key : elementCfg->Keys()) {
        _elements[key] = elementCfg;
    }
}

void EditTilePageCfg::RemoveEditElementCfg(const std::shared_ptr<EditElementCfg>& elementCfg) {
    if (!elementCfg) {
        return;
    }
    for (const int key : elementCfg->Keys()) {
        // A later SetEditElementCfg may have given this cell to another element; comparing the
        // pointers keeps that newer one in place.
        if (GetEditElementCfg(key) == elementCfg) {
            _elements.erase(key);
        }
    }
}

void EditTilePageCfg::RemoveEditElementCfg(int key) {
    // Any covered cell removes the whole element. The returned pointer keeps it alive while its
    // map entries are erased, and a cell without an element yields null, which is ignored.
    RemoveEditElementCfg(GetEditElementCfg(key));
}

// The callback may return a bool, which adds 0 or 1, or a number that weighs the element, as
// GetElementBear does.
template <class Count>
int EditTilePageCfg::CountElements(Count count) const {
    int total = 0;
    for (const auto& [key, element] : _elements) {
        if (key == element->Key()) {
            total += count(*element);
        }
    }
    return total;
}

int EditTilePageCfg::GetElementCount(ElementType type) const {
    return CountElements([type](const EditElementCfg& element) { return element.Type == type; });
}

int EditTilePageCfg::GetElementCatCount() const {
    return CountElements([](const EditElementCfg& element) {
        return element.Type == ElementType::CatHouse && element.Hide == HideType::Hided;
    });
}

int EditTilePageCfg::GetElementBear() const {
    constexpr int kBearsInABox = 3;
    return CountElements([](const EditElementCfg& element) {
        // Two bears and one box give 2 + 3 = 5.
        return element.Type == ElementType::Bear ? 1 : element.Type == ElementType::BearBox ? kBearsInABox : 0;
    });
}

int EditTilePageCfg::GetElementCrystalBall(ElementColor elementColor) const {
    const bool isAny = elementColor == ElementColor::None || elementColor == ElementColor::Random;
    return CountElements([=](const EditElementCfg& element) {
        return element.Type == ElementType::CrystalBall && (isAny || element.Color == elementColor);
    });
}

int EditTilePageCfg::GetTileStashCount(TileStashType type) const {
    return static_cast<int>(std::ranges::count_if(_tiles, [type](const auto& entry) {
        const auto& tile = *entry.second;
        // Several tiles may carry the same stash, so it counts only at the tile standing on the
        // stash's own position.
        return tile.Stash && tile.Stash->Pos == tile.Pos && tile.Stash->Type == type;
    }));
}

int EditTilePageCfg::GetTileCarpetCount() const {
    int count = 0;
    for (const auto& [key, tile] : _tiles) {
        // The lookup finds a large element under each of its cells, so a permanent, immovable one
        // rules out all the tiles it covers, not just its anchor.
        const auto element = GetEditElementCfg(key);
        const bool isReachable = !element || !element->IsPermanentAndImmovable();
        count +=
            !tile->IsEmpty() && !tile->HasCover(TileCoverType::Carpet) && !IsConveyorCell(tile->Pos) && isReachable;
    }
    return count;
}

int EditTilePageCfg::GetTileWallCount() const {
    constexpr TileDirection kSides[] = {TileDirection::Down, TileDirection::Up, TileDirection::Right,
                                        TileDirection::Left};
    int count = 0;
    for (const auto& [key, tile] : _tiles) {
        for (const TileDirection side : kSides) {
            const auto& wall = tile->GetTileWall(side);
            // Counts sides, not tiles: active walls on the Down and Left sides of one tile add 2.
            count += !tile->IsEmpty() && wall && wall->IsActive();
        }
    }
    return count;
}

int EditTilePageCfg::CountBaseCover(TileCoverType type) const {
    return static_cast<int>(std::ranges::count_if(_tiles, [type](const auto& entry) {
        const auto& tile = *entry.second;
        // The base cover and the top cover are separate slots, so one tile can add to this count
        // and to CountTopCover's.
        return !tile.IsEmpty() && tile.Cover && tile.Cover->CoverType == type;
    }));
}

int EditTilePageCfg::CountTopCover(TileCoverType type) const {
    return static_cast<int>(std::ranges::count_if(_tiles, [type](const auto& entry) {
        const auto& tile = *entry.second;
        return !tile.IsEmpty() && tile.TopCover && tile.TopCover->CoverType == type;
    }));
}

bool EditTilePageCfg::IsUsable(TilePos cell) const {
    const auto tile = GetEditTileCfg(cell.Key());
    return tile && !tile->IsEmpty();
}

}  // namespace LevelEditor
