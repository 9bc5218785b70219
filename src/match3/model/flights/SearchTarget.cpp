/*
 * Scans the usable cells of the page and answers with those where a flight does the most good.
 * TrySearchTarget chooses the search by what the flight carries and turns to plain pieces when
 * that finds nothing. Without a rocket or bomb, RankCell and the ranking methods behind it grade
 * the cells, and only the best grade present is returned. The scan remembers bears by column as it
 * goes, so a cell's grade can depend on cells visited before it. No search resets those notes, so
 * each one needs a fresh object. Claims of flights under way can push a cell down or out.
 */
#include "match3/model/flights/SearchTarget.h"

#include "app/util/LogHelp.h"

namespace Game {

using enum EliminatePriority;

SearchTarget::Cells SearchTarget::TrySearchTarget(EffectType attachedEffect) {
    const bool isRocket = attachedEffect == EffectType::Row || attachedEffect == EffectType::Col;
    const Cells best = attachedEffect == EffectType::Bomb ? GetBombTargetPoints()
                       : isRocket                         ? GetRowColTargetPoints(attachedEffect == EffectType::Row)
                                                          : GetTargetPoints();
    return best.empty() ? GetNoramlPoints() : best;
}

SearchTarget::Cells SearchTarget::GetTargetPoints() {
    const Cells elements = GetElementTargetPoints();
    return elements.empty() ? CalcCoverTargetPoints() : elements;
}

SearchTarget::Cells SearchTarget::GetElementTargetPoints() {
    std::map<EliminatePriority, Cells> ranks;
    for (const TilePos cell : UsableCells()) {
        if (const EliminatePriority priority = RankCell(cell).value_or(Lv7); priority != Lv7) {
            ranks[priority].push_back(cell);
        }
    }
    // The map is sorted by rank, so a single Lv2 cell shuts out any number of Lv4 ones. This
    // relies on the enum listing the most urgent first.
    return ranks.empty() ? Cells() : ranks.begin()->second;
}

std::optional<EliminatePriority> SearchTarget::RankCell(TilePos cell) {
    const auto cover = _page.GetTopCover(cell);
    if (cover && cover->GetMatchingCoverQueue().CheckMatchingValid() && _ufoManager.GetLockTileUFOCount(cell) == 0) {
        return Lv4;
    }
    const ElementData* element = ElementAt(cell);
    if (!element) {
        return _isSpreadCarpet && CanSpreadCarpet(cell) ? Lv4 : Lv7;
    }
    if ((element->IsNormal() || element->IsEffect()) && element->Status != MatchStatus::None) {
        return std::nullopt;
    }
    if (!element->IsCanLocked() || element->IsCovered()) {
        // A bear with an obstacle beneath it still short of flights is left out before its row is
        // noted, so the cells below gain nothing from it.
        if (element->IsTraveller() && !BearSmoothJourney(cell)) {
            return std::nullopt;
        }
        if (element->IsTraveller()) {
            if (!_bearRows.contains(cell.Col)) {
                LogHelp::Debug(fmt::format("Bear {} {}", cell.Row, cell.Col));
            }
            _bearRows[cell.Col] = cell.Row;
        }
        const bool willBeUncovered =
            element->IsCovered(ElementCoveredType::Ice) || element->IsCovered(ElementCoveredType::Wall);
        // A covered element stays in the running only under ice or a wall, and only if it can be
        // locked.
        if (!element->IsCanLocked() || !willBeUncovered) {
            return std::nullopt;
        }
    }
    return RankElement(cell, *element);
}

std::optional<EliminatePriority> SearchTarget::RankElement(TilePos cell, const ElementData& element) const {
    if (IsDispenser(element) && IsGoalCovered(element)) {
        if (element.Type == ElementType::CookieTube) {
            Log::Info("CheckCookieFinish 11111 1!!");
        }
        return std::nullopt;
    }
    if (element.Type == ElementType::CookieTube && GetGoalCount(GoalType::Cookie) == 1) {
        return Lv2;
    }
    const bool isUnclaimed = _ufoManager.GetLockTileUFOCount(cell) == 0;
    if (element.Type == ElementType::Shelf && element.Level == ElementLevel::Lv1) {
        return std::nullopt;
    }
    if (element.Type == ElementType::Shelf && _page.GetShelfPlateCount(element.Pos) == 1) {
        // The last plate draws one flight: once the cell is claimed it drops to Lv7, which
        // GetElementTargetPoints leaves out.
        return isUnclaimed ? Lv2 : Lv7;
    }
    EliminatePriority priority =
        element.Type == ElementType::Jigsaw ? JigsawPiecePriority(element) : element.GetEliminatePriority();
    if (priority >= Lv4) {
        priority = RankByPlace(cell, element, priority);
    }
    if (priority < Lv6 || !isUnclaimed || !element.IsNormal()) {
        return priority;
    }
    // A Lv6 piece on a bare cell becomes Lv4 for a flight that carries carpet. Otherwise it
    // becomes Lv5 if its kind is a goal, and stays Lv6 if not.
    return _isSpreadCarpet && CanSpreadCarpet(cell) ? Lv4 : HasGoal(GoalOf(element)) ? Lv5 : priority;
}

/// What is not urgent in itself may be so for the carpet under it, or for the bear above it.
EliminatePriority SearchTarget::RankByPlace(TilePos cell, const ElementData& element,
                                            EliminatePriority priority) const {
    if (IsNormalOrEffect(element) && !element.IsNormal()) {
        const bool isOnCarpet = _page.IsCoveredCarpet(cell);
        return IsBelowBear(cell) || (_isSpreadCarpet && !isOnCarpet) ? Lv5
               : !_isSpreadCarpet && isOnCarpet                      ? Lv4
                                                                     : priority;
    }
    if (_ufoManager.GetLockTileUFOCount(cell) > 0) {
        return priority;
    }
    TilePos above = cell.Step(TileDirection::Up);
    // Skips gaps: with rows 7 and 6 active but without tiles, what counts as above row 8 is row 5.
    while (_page.IsTileActive(above) && !_page.GetTileAt(above)) {
        above = above.Step(TileDirection::Up);
    }
    // Breaking the piece opens the exit to the bear, and is this urgent only if a single hit does
    // it.
    if (_page.IsTileExit(cell) && ElementAt(above) && ElementAt(above)->IsTraveller() && element.MaxExplodeNum == 1) {
        return Lv2;
    }
    return IsBelowBear(cell) ? Lv4 : priority;
}

EliminatePriority SearchTarget::JigsawPiecePriority(const ElementData& piece) const {
    // One jigsaw with a single target point left makes every piece that is not of Level Lv2
    // urgent, whichever jigsaw it belongs to.
    const auto lacksOne = [](const auto& jigsaw) { return jigsaw->TargetTilePoints.size() == 1; };
    return piece.Level != ElementLevel::Lv2 && std::ranges::any_of(_page.JigsawDatas(), lacksOne) ? Lv2 : Lv4;
}

SearchTarget::Cells SearchTarget::CalcCoverTargetPoints() const {
    Cells cells = UsableCells();
    std::erase_if(cells, [this](TilePos cell) {
        const auto cover = _page.GetTileCover(cell);
        if (!cover || !_page.GetTileAt(cell)->IsCoveredPetal || cover->Creating) {
            return true;
        }
        const ElementData* element = ElementAt(cell);
        const bool letsHitsThrough = element && (element->IsNormal() || element->IsEffect() || element->IsTraveller());
        // A cover of level 2 with one flight locked on it and one on a normal piece in the cell
        // has enough, since 1 + 1 reaches 2. Flights to an element that lets no hits through are
        // left out, so 1 + 0 keeps the cell.
        return cover->GetLockUFOCount() + (letsHitsThrough ? element->GetLockUFOCount() : 0) >= cover->CoverLevel;
    });
    return cells;
}

SearchTarget::Cells SearchTarget::GetNoramlPoints() const {
    Cells cells = UsableCells();
    std::erase_if(cells, [this](TilePos cell) {
        const ElementData* element = ElementAt(cell);
        if (!element || !IsNormalOrEffect(*element)) {
            return true;
        }
        const bool isPiece = element->IsNormal() || element->IsEffect();
        // What is neither normal nor an effect here is a firework or a magic hat, and need only be
        // lockable.
        return isPiece ? !IsTargetable(*element) || element->Status != MatchStatus::None : !element->IsCanLocked();
    });
    return cells;
}

int SearchTarget::GetGoalCount(GoalType goal) const {
    int count = _goals.GetGoalItemCount(goal);
    for (const auto& curtain : _page.CurtainDatas()) {
        // A level goal of 5 and a curtain still wanting 3 make 8.
        count += curtain->Item.Type == goal ? curtain->Item.Count() : 0;
    }
    return count;
}

SearchTarget::Cells SearchTarget::UsableCells() const {
    Cells cells;
    // The window must yield a column's upper cells before its lower ones, or the bear notes would
    // come too late for the cells beneath.
    for (const TilePos cell : _page.Window()) {
        if (IsUsable(cell)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

bool SearchTarget::IsUsable(TilePos cell) const {
    return !_page.IsTileEmpty(cell) && !_page.CheckTileForbid(cell);
}

const ElementData* SearchTarget::ElementAt(TilePos cell) const {
    // The page keeps ownership, so the pointer is only for use during the search. An empty element
    // is answered as null too, which spares callers a second test.
    const ElementPtr& element = _page.GetElementAt(cell);
    return element && !element->IsEmpty() ? element.get() : nullptr;
}

bool SearchTarget::CanSpreadCarpet(TilePos cell) const {
    const ElementData* element = ElementAt(cell);
    return (!element || (element->CanSpreadCarpet() && !element->IsCovered())) && !_page.IsCoveredCarpet(cell);
}

bool SearchTarget::IsPetalCell(TilePos cell) const {
    const auto cover = _page.GetTileCover(cell);
    return cover && _page.GetTileAt(cell)->IsCoveredPetal && !cover->Creating &&
           cover->GetMatchingCoverQueue().CheckMatchingValid();
}

/// Whether the flights under way will finish the goal of a speaker or a cookie tube.
bool SearchTarget::IsGoalCovered(const ElementData& dispenser) const {
    // Speakers are counted by booked flights, cookie tubes by the element that each flight aims
    // at. Two flights cover a goal of 2, and a goal of 0 is covered without any.
    const int flights = dispenser.Type == ElementType::Speaker ? _ufoManager.GetUFOCount(dispenser.Type)
                                                               : _ufoManager.GetUFOCountByElementType(dispenser.Type);
    return flights >= _goals.GetGoalItemCount(GoalOf(dispenser));
}

/// Whether every obstacle below a cell has all the flights on their way that it takes to break it.
bool SearchTarget::BearSmoothJourney(TilePos cell) const {
    for (const TilePos below : TileRange{cell.Step(TileDirection::Down), {_page.Window().Last.Row, cell.Col}}) {
        const ElementData* element = IsUsable(below) && !_page.GetTopCover(below) ? ElementAt(below) : nullptr;
        // An obstacle with MaxExplodeNum 3 and two flights locked on it still blocks the way.
        if (element && !IsNormalOrEffect(*element) && !element->IsTraveller() &&
            element->GetLockUFOCount() < element->MaxExplodeNum) {
            return false;
        }
    }
    return true;
}

bool SearchTarget::IsBelowBear(TilePos cell) const {
    return _bearRows.contains(cell.Col) && cell.Row > _bearRows.at(cell.Col);
}

bool SearchTarget::IsTargetable(const ElementData& element) {
    return element.IsStatusMatchable(true) && element.IsCanLocked() && !element.IsCovered();
}

bool SearchTarget::IsNormalOrEffect(const ElementData& element) {
    return element.IsNormal() || element.IsEffect() || element.Type == ElementType::Fireworks ||
           element.Type == ElementType::MagicHat;
}

bool SearchTarget::IsDispenser(const ElementData& element) {
    return element.Type == ElementType::Speaker || element.Type == ElementType::CookieTube;
}

GoalType SearchTarget::GoalOf(const ElementData& element) {
    return element.Type == ElementType::Speaker      ? GoalType::Speaker
           : element.Type == ElementType::CookieTube ? GoalType::Cookie
                                                     : Goal::GetGoalType(element);
}

}  // namespace Game
