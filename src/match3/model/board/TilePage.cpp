/*
 * Answers questions about single cells of the board and changes what lies on them. Lookups go
 * through GetTileAt and GetElementAt, so a cell without a tile or piece gives null or a plain no.
 * A piece is stored under each cell it fills, and its Pos names the pivot; moves therefore take it
 * off the page, change Pos and store it again, in that order. Further down, new pieces are built
 * from the generators, and the caller places them.
 */
#include "match3/model/board/TilePage.h"

#include "engine/core/Random.h"
#include "match3/model/TileConvert.h"
#include "match3/model/elements/ElementFactory.h"
#include "match3/model/elements/StagedElements.h"

namespace Game {
namespace {

// Turns a used-up cover into null, so callers need only one test: a cover object of level 0, or of
// type None, counts as no cover although the tile may still hold it.
std::shared_ptr<TileCover> IfPresent(const std::shared_ptr<TileCover>& cover) {
    return cover && cover->CoverType != TileCoverType::None && cover->CoverLevel > 0 ? cover : nullptr;
}

}  // namespace

TileCoverType TilePage::GetTileCoverType(TilePos cell) const {
    const TileData* tile = GetTileAt(cell);
    return tile ? tile->TopCoverType() : TileCoverType::None;
}

std::shared_ptr<TileCover> TilePage::GetTileCover(TilePos cell) const {
    const TileData* tile = GetTileAt(cell);
    return tile ? IfPresent(tile->Cover) : nullptr;
}

std::shared_ptr<TileCover> TilePage::GetTopCover(TilePos cell) const {
    const TileData* tile = GetTileAt(cell);
    return tile ? IfPresent(tile->TopCover) : nullptr;
}

void TilePage::RemoveTileCover(TilePos cell) {
    if (TileData* tile = GetTileAt(cell)) {
        tile->RemoveTileCover();
    }
}

void TilePage::RemoveTopCover(TilePos cell) {
    if (TileData* tile = GetTileAt(cell)) {
        tile->RemoveTopCover();
    }
}

bool TilePage::CheckTileCanSpreadJam(TilePos cell) const {
    const TileData* tile = GetTileAt(cell);
    const ElementPtr& element = GetElementAt(cell);
    // This tests the stored pointer and not GetTileCover, so even a cover without levels keeps jam
    // out for as long as the tile holds it. An empty cell accepts jam; a piece has to allow it.
    return tile && !tile->Cover && !IsCovered(cell) && !_tilePageCfg->IsConveyor(cell) &&
           (!element || element->CanSpreadTileCover(TileCoverType::Jam));
}

// One edge has two names: the wall between (2,3) and (2,4) may be stored as Right of the first or
// Left of the second. The cell's own tile is asked first, then the neighbour with the direction
// reversed.
std::shared_ptr<TileWall> TilePage::GetTileWall(TilePos cell, TileDirection side) const {
    if (const TileData* tile = GetTileAt(cell); tile && tile->GetTileWall(side)) {
        return tile->GetTileWall(side);
    }
    const TileData* neighbour = GetTileAt(cell.Step(side));
    return neighbour ? neighbour->GetTileWall(TileConvert::ReverseDirection(side)) : nullptr;
}

void TilePage::RemoveTileWall(const TileWall& wall) {
    const TilePos cell = wall.Pos;
    const TileDirection side = wall.Direction;
    // Both tiles are cleared, since the wall does not tell which of them stores it; otherwise
    // GetTileWall could still find it from the other side.
    if (TileData* tile = GetTileAt(cell)) {
        tile->RemoveTileWall(side);
    }
    if (TileData* neighbour = GetTileAt(cell.Step(side))) {
        neighbour->RemoveTileWall(TileConvert::ReverseDirection(side));
    }
}

bool TilePage::HasActiveWall(TilePos cell, TileDirection side) const {
    const auto wall = GetTileWall(cell, side);
    return wall && wall->IsActive();
}

std::vector<ElementPtr> TilePage::Elements() const {
    std::vector<ElementPtr> elements;
    for (const TilePos cell : _range) {
        // A large piece turns up under several cells, and only its pivot matches Pos, which keeps
        // it from being listed twice.
        if (const ElementPtr& element = GetElementAt(cell); element && element->Pos == cell) {
            elements.push_back(element);
        }
    }
    return elements;
}

// A copy, since the caller may pass the page's own entry, which growing the page moves.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void TilePage::SetElement(ElementPtr element) {
    if (!element) {
        return;
    }
    for (const TilePos cell : element->Points()) {
        _elementDatas.Set(cell, element);
    }
}

void TilePage::RemoveElement(const ElementData& element) {
    for (const TilePos cell : element.Points()) {
        // Cells that another piece has taken over in the meantime are left alone. Points() has to
        // give the old cells here, so call this before changing Pos.
        if (GetElementAt(cell).get() == &element) {
            _elementDatas.Remove(cell);
        }
    }
}

void TilePage::RemoveElementRef(TilePos cell) {
    if (const ElementPtr& element = GetElementAt(cell); element && element->Pos == cell) {
        Log::Info("RootCannot Remove!");
    } else {
        _elementDatas.Remove(cell);
    }
}

void TilePage::ExchangeElement(ElementPtr element, ElementPtr toElement) {
    if (!element || !toElement) {
        return;
    }
    // Both pieces leave before either is stored, so neither removal can meet the new positions.
    // The parameters are copies, which keeps the pieces alive once the page has dropped its own
    // pointers.
    RemoveElement(*element);
    RemoveElement(*toElement);
    std::swap(element->Pos, toElement->Pos);
    SetElement(std::move(element));
    SetElement(std::move(toElement));
}

void TilePage::MoveElement(ElementPtr element, TilePos to) {
    if (!element) {
        return;
    }
    RemoveElement(*element);
    element->Pos = to;
    SetElement(std::move(element));
}

// Both marks are cleared first, so a piece that has moved or lost its cover does not keep an old
// one. At most one is set again, and only the pivot's cell is looked at.
void TilePage::CheckElementCovered(ElementData& element) const {
    element.ClearCovered(ElementCoveredType::Ice);
    element.ClearCovered(ElementCoveredType::Wall);
    if (IsTileCoveredHay(element.Pos)) {
        element.MarkCovered(ElementCoveredType::Ice);
    } else if (IsTileCoveredWall(element.Pos)) {
        element.MarkCovered(ElementCoveredType::Wall);
    }
}

void TilePage::OnUFOClean() {
    for (const TilePos cell : _range) {
        const TileData* tile = GetTileAt(cell);
        if (!tile) {
            continue;
        }
        // A large piece comes up once per cell, which does no harm, as clearing an empty list
        // changes nothing.
        UFOLocks* const targets[] = {GetElementAt(cell).get(), tile->Cover.get(), tile->TopCover.get()};
        for (UFOLocks* target : targets) {
            if (target) {
                target->ClearUFO();
            }
        }
    }
}

bool TilePage::CheckExchangeable(TilePos first, TilePos second) const {
    return first.IsNearBy(second) && !HasActiveWall(first, second.GetDirection(first));
}

// Looks only at walls and linked points, not at whether the target cell is free or has a tile. A
// direction that stays on the cell always passes.
bool TilePage::CheckExchangeable(TilePos cell, TileDirection direction) const {
    const TilePos to = cell.Step(direction);
    if (to.Row == cell.Row || to.Col == cell.Col) {
        return to == cell || !HasActiveWall(cell, direction);
    }
    const TileDirection vertical = to.Row < cell.Row ? TileDirection::Up : TileDirection::Down;
    const TileDirection horizontal = to.Col < cell.Col ? TileDirection::Left : TileDirection::Right;
    // From (4,4) to (5,5) the corner cells are (5,4) and (4,5). If these two are linked, the
    // diagonal between them is shut, whatever the walls.
    if (CheckLinkdedPoint(cell.Step(vertical), cell.Step(horizontal))) {
        return false;
    }
    // The piece goes round the corner one way or the other, and a wall on either leg closes that way.
    const auto isOpen = [&](TileDirection first, TileDirection second) {
        return !HasActiveWall(cell, first) && !HasActiveWall(cell.Step(first), second);
    };
    return isOpen(vertical, horizontal) || isOpen(horizontal, vertical);
}

bool TilePage::CheckLinkdedPoint(TilePos first, TilePos second) const {
    // minmax puts the smaller cell first, so the order of the arguments does not matter; the set
    // must hold its pairs in that same order.
    return _linkedPoints.contains(std::minmax(first, second));
}

void TilePage::RemoveLinkdedPoint(TilePos first, TilePos second) {
    _linkedPoints.erase(std::minmax(first, second));
}

bool TilePage::SetBookingTile(TilePos cell, int width, int height) {
    const std::vector<TilePos> cells = TileRange::Block(cell, width, height).ByColumn();
    // All cells are checked before the first is booked, so a refusal leaves the bookings as they
    // were.
    if (std::ranges::any_of(cells, [this](TilePos wanted) { return IsBookingTile(wanted); })) {
        return false;
    }
    _bookingTile.insert(cells.begin(), cells.end());
    return true;
}

// Bookings carry no owner. Pass the same cell, width and height as for SetBookingTile, or cells
// stay booked or another booking loses some.
void TilePage::RemoveBookingTile(TilePos cell, int width, int height) {
    for (const TilePos booked : TileRange::Block(cell, width, height)) {
        _bookingTile.erase(booked);
    }
}

TileGenerator* TilePage::GetTileGenerator(int generatorID) {
    const auto found = _tileGenerators.find(generatorID);
    // The pointer leads into the map and stays good while that entry exists, even when others are
    // added.
    return found == _tileGenerators.end() ? nullptr : &found->second;
}

ElementColor TilePage::RandomColor() {
    const ElementColor color = DefaultTileGenerator().RandomColor();
    return IsRealColor(color) ? color : _levelCfg->RandomColor();
}

ElementPtr TilePage::CreateNewElementData(const TileData& tile, const Goal& goal, int moves) {
    if (tile.Type != TileType::Enter) {
        return nullptr;
    }
    TileGenerator* generator = GetTileGenerator(tile.TileGeneratorID);
    // An entry tile whose generator is not found still sends a piece, made from a default
    // configuration.
    ElementCfg cfg = generator ? generator->CreateNewElementCfg(_specialElementCounts, goal) : ElementCfg();
    cfg.Pos = tile.Pos;
    if (cfg.Type == ElementType::Normal && cfg.IsRandomColor()) {
        cfg.Color = RandomColor();
    }
    const ElementPtr element = ElementFactory::Create(cfg);
    SetMagicHatEffectType(*element);
    // A croissant that arrived closed in the last move could never be had.
    if (element->Type == ElementType::Croissant && moves <= 1) {
        element->Level = ElementLevel::Lv1;
        element->As<ElementCroissant>()->IsAlwaysOpen = true;
    }
    // Counted at creation, before the piece is on the page, so that the generator's next choice
    // already takes it into account.
    AddSpecialElement(*element);
    return element;
}

ElementPtr TilePage::CreateCompleteElement(const TileData& tile) {
    return ElementFactory::CreateNormal(tile.Pos, _winRandom.RandomColor(tile.Pos.Col));
}

ElementPtr TilePage::CreateBonusElementData(const TileData& tile) const {
    return ElementFactory::CreateNormal(tile.Pos, Random::Rules().Pick(_bonusRandomColors));
}

void TilePage::SetMagicHatEffectType(ElementData& element) const {
    // A hat that already has an effect keeps it.
    if (element.Type == ElementType::MagicHat && element.Effect == EffectType::None) {
        element.Effect = _tilePageCfg->GetMagicHatRandType(element.Param1);
    }
}

void TilePage::OpenProtectRandom() {
    if (IsOpenProtect) {
        // Without a curtain the goal is None, and the odds are set from whatever colour belongs to
        // that.
        const GoalType wanted = _curtainDatas.empty() ? GoalType::None : _curtainDatas.front()->Collects;
        DefaultTileGenerator().Cfg.SetProtectElementOdds(LevelConstant::GetElementColorByGoal(wanted));
    }
}

void TilePage::CloseProtectRandom() {
    // Clearing the flag also makes later calls of OpenProtectRandom do nothing until it is set
    // again.
    IsOpenProtect = false;
    DefaultTileGenerator().Cfg.CloseProtectRandom();
}

}  // namespace Game
