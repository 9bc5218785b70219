// The searches of a plane that carries a rocket or a bomb.

#include "match3/model/flights/SearchTarget.h"

namespace Game {
namespace {

constexpr int kBombRadius = 2;

/// Keeps the items with the highest score.
template <class Item, class Score>
void KeepBest(std::vector<Item>& items, Score score) {
    std::vector<Item> best;
    // Empty compares below every score, so the first item always starts the list, even with a
    // negative score. Scores of 3, 5, 5 and 4 leave the two fives, in their old order.
    std::optional<std::invoke_result_t<Score, Item&>> top;
    for (Item& item : items) {
        const auto own = score(item);
        if (own > top) {
            top = own;
            best.clear();
        }
        if (own == top) {
            best.push_back(std::move(item));
        }
    }
    items = std::move(best);
}

}  // namespace

/// What a rocket would hit on one row or column.
struct SearchTarget::Line {
    Cells Points;
    /// One entry for every hit.
    std::vector<const ElementData*> Hits;
    int PlainPieces = 0;
};

SearchTarget::Cells SearchTarget::GetRowColTargetPoints(bool isRow) {
    std::map<int, GoalStatistics> budgets;
    std::map<int, Line> byNumber;
    for (const TilePos cell : UsableCells()) {
        const int number = isRow ? cell.Row : cell.Col;
        // CountsInLine must run for every usable cell, as it also notes bears and carpet. A valid
        // cover may lie over no element, so ElementAt guards the pointer that RowColAddPoint uses.
        if (CountsInLine(cell, isRow, budgets.try_emplace(number, _ufoManager).first->second) && ElementAt(cell)) {
            RowColAddPoint(byNumber[number], cell);
        }
    }
    std::vector<Line> lines;
    lines.reserve(byNumber.size());
    for (auto& [number, line] : byNumber) {
        lines.push_back(std::move(line));
    }
    // Four hits with one plain piece score (4, -1) and beat (4, -3), which beats (3, 0).
    KeepBest(lines, [](const Line& line) { return std::pair(line.Hits.size(), -line.PlainPieces); });
    Cells cells;
    for (const Line& line : lines) {
        cells.insert(cells.end(), line.Points.begin(), line.Points.end());
    }
    const TileRange window = _page.Window();
    // Without a single hit, the carpeted cells whose whole row or column spans the most bare cells
    // are taken.
    return !cells.empty() ? cells : CalcJamTargetPoints([=](TilePos cell) {
        return isRow ? TileRange{{cell.Row, window.First.Col}, {cell.Row, window.Last.Col}}
                     : TileRange{{window.First.Row, cell.Col}, {window.Last.Row, cell.Col}};
    });
}

bool SearchTarget::CountsInLine(TilePos cell, bool isRow, GoalStatistics& budget) {
    if (const auto cover = _page.GetTopCover(cell)) {
        return cover->GetMatchingCoverQueue().CheckMatchingValid();
    }
    const ElementData* element = ElementAt(cell);
    // A dispenser takes its share of the line's budget here, and one beyond the budget is passed
    // over before it can leave any note.
    if (!element || (IsTargetable(*element) && IsDispenser(*element) && !TryLock(budget, *element))) {
        return false;
    }
    NoteCarpet(cell);
    const bool isShelf = element->Type == ElementType::Shelf;
    const bool shelfStays = isShelf && !_page.IsSameLastOneCol(element->Pos, cell.Col);
    if (!IsTargetable(*element)) {
        if (element->IsTraveller()) {
            _bearRows[cell.Col] = cell.Row;
        } else if (shelfStays) {
            _bearRows.erase(cell.Col);
        }
        return false;
    }
    // Cleared before the test below, so that the piece which stops the bear does not itself count
    // as lying beneath it. In a row search an immovable piece stops it; in a column search,
    // shelves apart, a piece that takes more than one hit.
    if (isRow ? !element->IsMoveable() : isShelf ? shelfStays : element->MaxExplodeNum > 1) {
        _bearRows.erase(cell.Col);
    }
    const ElementData* above = ElementAt(cell.Step(TileDirection::Up));
    // A bear waiting right above an exit makes the cell count outright, without spending any
    // budget.
    return (_page.IsTileExit(cell) && above && above->IsTraveller()) || IsWorthBlasting(cell, *element, &budget);
}

void SearchTarget::RowColAddPoint(Line& line, TilePos cell) const {
    const ElementData* element = ElementAt(cell);
    line.Points.push_back(cell);
    // An element met at three cells of the line adds three points, but one hit if its
    // GetOnceExplodeNum is 1, and three hits otherwise.
    if (element->GetOnceExplodeNum() != 1 || std::ranges::count(line.Hits, element) == 0) {
        line.Hits.push_back(element);
        line.PlainPieces += IsNormalOrEffect(*element);
    }
}

SearchTarget::Cells SearchTarget::GetBombTargetPoints() {
    Cells centres;
    std::ranges::copy_if(UsableCells(), std::back_inserter(centres),
                         [this](TilePos cell) { return IsValidTilePos(cell); });
    // Holds all the candidates apart, because KeepBest moves them out of the list while the scores
    // still need the full set.
    const std::set<TilePos> valid(centres.begin(), centres.end());
    KeepBest(centres, [&](TilePos centre) {
        return std::pair(GetValidTileCount(centre, valid), -GetValidNormalCount(centre, valid));
    });
    return !centres.empty() ? centres
                            : CalcJamTargetPoints([](TilePos cell) { return TileRange::Around(cell, kBombRadius); });
}

bool SearchTarget::IsValidTilePos(TilePos cell) {
    if (const auto cover = _page.GetTopCover(cell)) {
        return cover->GetMatchingCoverQueue().CheckMatchingValid();
    }
    const ElementData* element = ElementAt(cell);
    if (!element) {
        return IsPetalCell(cell) || (_isSpreadCarpet && CanSpreadCarpet(cell));
    }
    const bool isTargetable = IsTargetable(*element);
    if (isTargetable && IsDispenser(*element) && IsGoalCovered(*element)) {
        return false;
    }
    if (element->Type == ElementType::Shelf || (isTargetable && !element->IsMoveable())) {
        _bearRows.erase(cell.Col);
    } else if (!isTargetable && element->IsTraveller()) {
        _bearRows[cell.Col] = cell.Row;
    }
    if (isTargetable && IsWorthBlasting(cell, *element, nullptr)) {
        return true;
    }
    // Cells already found valid skip this, which loses nothing: the carpet fallback runs only when
    // no cell is valid.
    NoteCarpet(cell);
    return false;
}

int SearchTarget::GetValidTileCount(TilePos centre, const std::set<TilePos>& valid) const {
    // Starts afresh for every centre. With a goal of 3 and one booked flight of the kind, the
    // first two pieces fit and the third does not, as 2 + 1 is not below 3.
    GoalStatistics budget(_ufoManager);
    std::vector<const ElementData*> hits;
    for (const TilePos cell : TileRange::Around(centre, kBombRadius)) {
        const ElementData* element = ElementAt(cell);
        const bool isRationed = element && (element->IsNormal() || IsDispenser(*element)) && HasGoal(GoalOf(*element));
        // Validity is tested first, so that a cell which is not worth hitting spends no budget.
        if (!valid.contains(cell) || (isRationed && !TryLock(budget, *element))) {
            continue;
        }
        // Valid cells without an element count one each. An element whose GetOnceExplodeNum is 2
        // counts at most twice, however many of its cells lie in the square.
        if (!element || std::ranges::count(hits, element) < std::max(1, element->GetOnceExplodeNum())) {
            hits.push_back(element);
        }
    }
    return static_cast<int>(hits.size());
}

int SearchTarget::GetValidNormalCount(TilePos centre, const std::set<TilePos>& valid) const {
    int count = 0;
    for (const TilePos cell : TileRange::Around(centre, kBombRadius)) {
        count += valid.contains(cell) && ElementAt(cell) && IsNormalOrEffect(*ElementAt(cell));
    }
    return count;
}

/// With a budget, pieces that are only wanted for their colour are counted against it.
bool SearchTarget::IsWorthBlasting(TilePos cell, const ElementData& element, GoalStatistics* budget) const {
    const EliminatePriority priority = element.GetEliminatePriority();
    if (priority <= EliminatePriority::Lv5 || IsBelowBear(cell)) {
        return true;
    }
    const bool isLauncher = element.Type == ElementType::Fireworks || element.Type == ElementType::MagicHat;
    if (priority == EliminatePriority::Lv7 && (isLauncher || IsPetalCell(cell))) {
        return true;
    }
    // Carpet is asked about before the budget, so a piece wanted for its cell does not use up a
    // share of its colour.
    return element.IsNormal() && ((_isSpreadCarpet && CanSpreadCarpet(cell)) ||
                                  (HasGoal(GoalOf(element)) && (!budget || TryLock(*budget, element))));
}

bool SearchTarget::TryLock(GoalStatistics& budget, const ElementData& element) const {
    budget.InitGoalInfo(element.Type, GetGoalCount(GoalOf(element)));
    return budget.TryLock(element.Type);
}

void SearchTarget::NoteCarpet(TilePos cell) {
    // Without a carpet goal _carpeted stays empty, so the carpet fallback finds nothing and
    // TrySearchTarget goes on to plain pieces.
    if (HasGoal(GoalType::Carpet) && _page.IsCoveredCarpet(cell)) {
        _carpeted.push_back(cell);
    } else {
        _bare.insert(cell);
    }
}

/// The carpeted cells from which a blast would carry carpet to the most bare ones.
SearchTarget::Cells SearchTarget::CalcJamTargetPoints(const std::function<TileRange(TilePos)>& areaOf) const {
    Cells cells = _carpeted;
    KeepBest(cells, [&](TilePos cell) {
        return std::ranges::count_if(_bare, [area = areaOf(cell)](TilePos bare) { return area.Contains(bare); });
    });
    return cells;
}

}  // namespace Game
