#pragma once

#include "match3/model/board/Goal.h"
#include "match3/model/board/TilePage.h"
#include "match3/model/flights/GoalStatistics.h"

namespace Game {

/// One search for the cells where a flight would help the player most. Each list holds cells that are equally good.
class SearchTarget {
public:
    using Cells = std::vector<TilePos>;

    SearchTarget(const Goal& goals, const TilePage& page, const UFOManager& flights, bool isSpreadCarpet)
        : _goals(goals), _page(page), _ufoManager(flights), _isSpreadCarpet(isSpreadCarpet) {}

    /// The search that suits what the flight carries, and failing that any plain piece.
    Cells TrySearchTarget(EffectType attachedEffect);
    /// The most urgent elements, or else cells with grass under them.
    Cells GetTargetPoints();
    Cells GetElementTargetPoints();
    /// Cells on the best rows or columns.
    Cells GetRowColTargetPoints(bool isRow);
    /// The centres of the best squares of five by five.
    Cells GetBombTargetPoints();
    Cells GetNoramlPoints() const;

    /// Whether the level or a curtain still needs things of this goal, and how many.
    bool HasGoal(GoalType goal) const { return _page.HasElementCollecter(goal) || _goals.CanCollect(goal); }
    int GetGoalCount(GoalType goal) const;

private:
    struct Line;

    std::optional<EliminatePriority> RankCell(TilePos cell);
    std::optional<EliminatePriority> RankElement(TilePos cell, const ElementData& element) const;
    EliminatePriority RankByPlace(TilePos cell, const ElementData& element, EliminatePriority priority) const;
    EliminatePriority JigsawPiecePriority(const ElementData& piece) const;
    Cells CalcCoverTargetPoints() const;

    bool CountsInLine(TilePos cell, bool isRow, GoalStatistics& budget);
    void RowColAddPoint(Line& line, TilePos cell) const;
    bool IsValidTilePos(TilePos cell);
    int GetValidTileCount(TilePos centre, const std::set<TilePos>& valid) const;
    int GetValidNormalCount(TilePos centre, const std::set<TilePos>& valid) const;
    bool IsWorthBlasting(TilePos cell, const ElementData& element, GoalStatistics* budget) const;
    bool TryLock(GoalStatistics& budget, const ElementData& element) const;
    void NoteCarpet(TilePos cell);
    Cells CalcJamTargetPoints(const std::function<TileRange(TilePos)>& areaOf) const;

    Cells UsableCells() const;
    bool IsUsable(TilePos cell) const;
    const ElementData* ElementAt(TilePos cell) const;
    bool CanSpreadCarpet(TilePos cell) const;
    bool IsPetalCell(TilePos cell) const;
    bool IsGoalCovered(const ElementData& dispenser) const;
    bool BearSmoothJourney(TilePos cell) const;
    bool IsBelowBear(TilePos cell) const;
    static bool IsTargetable(const ElementData& element);
    static bool IsNormalOrEffect(const ElementData& element);
    static bool IsDispenser(const ElementData& element);
    static GoalType GoalOf(const ElementData& element);

    const Goal& _goals;
    const TilePage& _page;
    const UFOManager& _ufoManager;
    bool _isSpreadCarpet;
    /// By column, the row of the last bear or octopus that the scan has met with nothing stopping it since.
    std::map<int, int> _bearRows;
    /// While carpet is a goal: the cells met that have some, and those that have none.
    Cells _carpeted;
    std::set<TilePos> _bare;
};

}  // namespace Game
