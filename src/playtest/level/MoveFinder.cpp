/*
 * Lists the moves open on the visible part of a board, each with a score read from the board as it
 * stands, with no look at what falls in afterwards. Every swappable piece is tried in each
 * direction, and a special piece also as a tap. A swap is scored either as the use of a special
 * piece or as a match, and both add up worths of single cells. An empty optional means that the
 * move is no use at all, whereas a negative score still counts as a move.
 */
#include "playtest/level/MoveFinder.h"

#include "match3/model/matching/MatchShape.h"

namespace Playtest {
using namespace Game;
namespace {

// All scores add up on this one scale, so the ratios decide: an obstacle weighs as much as two
// goal pieces, or about thirteen others.
constexpr float kAnyPiece = 0.15f;
constexpr float kGoalPiece = 1;
constexpr float kObstacle = 2;
constexpr float kWayDown = 1.5f;
/// Low matches stir more of the board.
constexpr float kPerRowDown = 0.03f;
/// What having a special piece is worth, by `EffectType`. Using it gives up a part of that.
constexpr float kSpecials[] = {0, 3, 4, 4, 6, 9};
constexpr float kGivenUp = 0.5f;
constexpr int kBombRadius = 2;

// The effect's number is the index, so the table must keep the order of `EffectType` and have an
// entry for each value passed in.
float WorthOf(EffectType effect) {
    return kSpecials[ToInt(effect)];
}

}  // namespace

std::vector<Move> MoveFinder::Find() const {
    std::vector<Move> moves;
    for (const Cell cell : _page.Window()) {
        const Element* element = Swappable(cell);
        if (!element) {
            continue;
        }
        for (const TileDirection direction : MatrixPoint::RoundingDirections) {
            if (const auto worth = JudgeSwap(cell, direction)) {
                // A swap is judged from both of its ends, since the piece that makes the match may
                // be either one. The row bonus is of the starting cell: row 8 adds 0.24.
                moves.push_back({cell, cell.Step(direction), *worth + kPerRowDown * cell.Row});
            }
        }
        // A tap is a move whose two cells are the same, and it gets no row bonus.
        if (const auto worth = element->IsEffect() ? JudgeSpecial(*element, cell, nullptr) : std::nullopt) {
            moves.push_back({cell, cell, *worth});
        }
    }
    return moves;
}

const ElementData* MoveFinder::Swappable(Cell cell) const {
    const Element* element = _page.IsTileEmpty(cell) ? nullptr : _page.GetElementAt(cell).get();
    return element && element->IsExchangeable() && element->IsStatusExchangeable() ? element : nullptr;
}

bool MoveFinder::IsVacant(Cell cell) const {
    return !_page.IsTileEmpty(cell) && !_page.GetElementAt(cell) && !_page.IsCovered(cell);
}

// `from` must hold a swappable piece, as `Find` has checked; `piece` is used without a null test.
std::optional<float> MoveFinder::JudgeSwap(Cell from, TileDirection direction) const {
    const Cell to = from.Step(direction);
    const Element* piece = Swappable(from);
    const Element* partner = Swappable(to);
    // Without a partner, the piece may still move into a vacant cell.
    if ((!partner && !IsVacant(to)) || !_page.CheckExchangeable(from, to)) {
        return std::nullopt;
    }
    if (piece->IsEffect()) {
        // A rainbow needs a normal or special partner, so moving it into a vacant cell is no move.
        const bool fizzles = piece->IsEffectRainbow() && !(partner && (partner->IsNormal() || partner->IsEffect()));
        return fizzles ? std::nullopt : JudgeSpecial(*piece, to, partner);
    }
    // When only the partner is special, the swap is left to the visit from the partner's side,
    // which scores it as a special.
    const auto own = partner && partner->IsEffect() ? std::nullopt : JudgeMatch(piece, to, direction);
    if (!own) {
        return std::nullopt;
    }
    // The partner moves against the direction, so a piece going up brings a traveller one row
    // down.
    const bool lowersTraveller = partner && partner->IsTraveller() && direction == TileDirection::Up;
    return *own + JudgeMatch(partner, from, TileConvert::ReverseDirection(direction)).value_or(0) +
           (lowersTraveller ? kWayDown : 0);
}

std::optional<float> MoveFinder::JudgeMatch(const Element* piece, Cell to, TileDirection direction) const {
    if (!piece || !piece->IsMatchable()) {
        return std::nullopt;
    }
    // `IsMatch` has to turn down a null `other`, because the tests after it dereference it.
    const auto isAlike = [&](Cell cell) {
        const Element* other = _page.GetElementAt(cell).get();
        return _page.IsTileActive(cell) && piece->IsMatch(other) && !other->IsCovered() &&
               other->IsStatusMatchable(true);
    };
    const std::optional<MatchShape> shape = MatchNeighbourhood(to, direction, isAlike).FindBest();
    if (!shape) {
        return std::nullopt;
    }
    std::vector<Cell> cells = shape->Members;
    // The shape's members do not include the cell that the moved piece lands on.
    cells.push_back(to);
    const auto isCarpeted = [this](Cell cell) { return _page.IsCoveredCarpet(cell); };
    const bool laysCarpet = isCarpeted(piece->Pos) || std::ranges::any_of(cells, isCarpeted);
    // Shared by all cells of the match, so an obstacle that touches two of them counts once.
    std::set<Cell> hit;
    float worth = WorthOf(shape->Effect);
    for (const Cell cell : cells) {
        // The members are alike, so the moved piece stands for each: three goal pieces add 3,
        // three others 0.45.
        worth += JudgeGround(cell, laysCarpet) + JudgePiece(*piece) + JudgeNeighbours(*piece, cell, hit);
    }
    return worth;
}

std::optional<float> MoveFinder::JudgeSpecial(const Element& special, Cell at, const Element* partner) const {
    // Pairs pay no price for the pieces used up. `JudgePair` relies on `EffectType` running from
    // Single through Row and Col to Bomb and then Rainbow.
    if (partner && partner->IsEffect()) {
        return JudgePair(std::min(special.Effect, partner->Effect), std::max(special.Effect, partner->Effect), at);
    }
    // Half the worth is lost by using the piece: one worth 6 must hit more than 3 to score above
    // zero.
    const float price = kGivenUp * WorthOf(special.Effect);
    switch (special.Effect) {
        case EffectType::Single: return JudgeBlast(TileRange::Around(at, 1), at) / 2 + JudgeBestCell() - price;
        case EffectType::Row: return JudgeLines(at, 1, 0) - price;
        case EffectType::Col: return JudgeLines(at, 0, 1) - price;
        case EffectType::Bomb: return JudgeBlast(TileRange::Around(at, kBombRadius), at) - price;
        default: break;
    }
    if (partner) {
        return JudgeColor(partner->Color) - price;
    }
    const auto isFreePiece = [](const ElementPtr& element) { return element->IsNormal() && element->IsFree(); };
    // With no partner this is a tap, which scores below zero and so loses to any move with a gain;
    // it needs at least one free normal piece.
    return std::ranges::any_of(_page.Elements(), isFreePiece) ? std::optional(-price) : std::nullopt;
}

float MoveFinder::JudgePair(EffectType weaker, EffectType stronger, Cell at) const {
    if (stronger == EffectType::Rainbow) {
        // The weaker piece scales the whole window: a worth of 3 against 9 counts a third of it,
        // and two rainbows count it all.
        return JudgeBlast(_page.Window(), at) * (WorthOf(weaker) / WorthOf(stronger));
    }
    if (weaker == EffectType::Single) {
        return JudgeBestCell() * WorthOf(stronger);
    }
    if (weaker == EffectType::Bomb) {
        return JudgeBlast(TileRange::Around(at, 2 * kBombRadius), at);
    }
    // Only line pieces and a bomb are left here: a line with a bomb clears three rows and three
    // columns, two lines one of each.
    return stronger == EffectType::Bomb ? JudgeLines(at, 3, 3) : JudgeLines(at, 1, 1);
}

float MoveFinder::JudgeColor(ElementColor color) const {
    std::set<Cell> hit;
    float worth = 0;
    for (const ElementPtr& element : _page.Elements()) {
        if (element->IsMatch(color)) {
            worth += JudgeHit(element->Pos, false) + JudgeNeighbours(*element, element->Pos, hit);
        }
    }
    return worth;
}

float MoveFinder::JudgeBlast(TileRange area, Cell origin) const {
    float worth = 0;
    for (const Cell cell : area) {
        worth += JudgeHit(cell, _page.IsCoveredCarpet(origin));
    }
    return worth;
}

float MoveFinder::JudgeLines(Cell at, int rows, int columns) const {
    const TileRange& window = _page.Window();
    // Integer halving centres the band: 3 rows start one above `at`, 1 row starts on it. Cells
    // where rows and columns cross count twice.
    return JudgeBlast(TileRange::Block({at.Row - rows / 2, window.First.Col}, window.ColCount(), rows), at) +
           JudgeBlast(TileRange::Block({window.First.Row, at.Col - columns / 2}, columns, window.RowCount()), at);
}

/// A plane finds what matches cannot reach, which makes it worth more than its one hit.
float MoveFinder::JudgeBestCell() const {
    // Starting from zero keeps the result at `kGoalPiece` or more, even when no cell is worth a
    // hit.
    float best = 0;
    for (const Cell cell : _page.Window()) {
        best = std::max(best, JudgeHit(cell, false));
    }
    return best + kGoalPiece;
}

float MoveFinder::JudgeHit(Cell cell, bool laysCarpet) const {
    if (_page.IsTileEmpty(cell) || _page.IsCoveredImmovable(cell)) {
        return 0;
    }
    // A cover is judged before what lies under it, so a covered cell has one flat worth.
    if (_page.GetTileCoverType(cell) != TileCoverType::None) {
        return kObstacle;
    }
    const Element* element = _page.GetElementAt(cell).get();
    if (element && !element->IsNormal() && !element->IsEffect()) {
        return element->IsClearable() ? kObstacle + (IsBelowTraveller(cell) ? kWayDown : 0) : 0;
    }
    return JudgeGround(cell, laysCarpet) + (element && element->IsNormal() ? JudgePiece(*element) : 0);
}

float MoveFinder::JudgePiece(const Element& piece) const {
    const GoalType goal = Goal::GetGoalType(piece);
    return _goals.CanCollect(goal) || _page.HasElementCollecter(goal) ? kGoalPiece : kAnyPiece;
}

float MoveFinder::JudgeGround(Cell cell, bool laysCarpet) const {
    const ElementPtr& element = _page.GetElementAt(cell);
    const auto cover = _page.GetTileCover(cell);
    // Carpet already laid gains nothing, while any other cover does. A bare cell gains only if the
    // move brings carpet and the goals still want it.
    const bool isUseful =
        cover ? cover->CoverType != TileCoverType::Carpet : laysCarpet && _goals.CanCollect(GoalType::Carpet);
    return (isUseful || (element && element->IsLocked()) ? kObstacle : 0) + (IsBelowTraveller(cell) ? kWayDown : 0);
}

float MoveFinder::JudgeNeighbours(const Element& piece, Cell cell, std::set<Cell>& hit) const {
    float worth = 0;
    for (const TileDirection direction : MatrixPoint::RoundingDirections) {
        const Cell next = cell.Step(direction);
        const Element* element = _page.GetElementAt(next).get();
        const bool takesHit = _page.IsTileCoveredHay(next) || _page.GetScarfData(next) ||
                              (element && element->IsClearable() && element->IsNearByClearable(piece));
        // The element's own position is the key, so one that is reached through several cells
        // still counts once. Callers must pass the same set for all cells of a move.
        if (takesHit && hit.insert(element ? element->Pos : next).second) {
            worth += kObstacle;
        }
    }
    return worth;
}

bool MoveFinder::IsBelowTraveller(Cell cell) const {
    // `cell` is a copy that climbs from the row above to the top of the window; whatever lies
    // between does not matter.
    while (--cell.Row >= _page.Window().First.Row) {
        if (const ElementPtr& element = _page.GetElementAt(cell); element && element->IsTraveller()) {
            return true;
        }
    }
    return false;
}

}  // namespace Playtest
