/*
 * Finds matches of one colour in two situations. For a swap it searches only around the moved
 * piece and turns the best shape straight into a matching group. For a piece at rest it collects
 * the connected area of its colour, tries the cells of that area as centres, and returns matches
 * that the caller still has to create or revoke. Both ways mark pieces `Waiting` as they are
 * gathered, so the order of the search decides which match gets a shared piece.
 */
#include "match3/model/matching/MatchMatrix.h"

#include "app/util/LogHelp.h"
#include "match3/model/matching/MatchShape.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

bool IsAlike(const TilePage& page, const ElementData& piece, TilePos cell, bool isExchanged) {
    const ElementData* other = page.GetElementAt(cell).get();
    // The order of the tests matters: `other` is dereferenced only after `IsMatch` has accepted
    // it.
    return piece.IsMatch(other) && !other->IsCovered() && other->IsStatusMatchable(isExchanged) &&
           page.IsTileActive(cell);
}

MatchNeighbourhood LookAround(const TilePage& page, const ElementData& piece, TileDirection direction,
                              bool isExchanged) {
    return {piece.Pos, direction, [&](TilePos cell) { return IsAlike(page, piece, cell, isExchanged); }};
}

// A swap always has a direction; without one every side counts, as for a piece at rest.
void NoteUnturned(TileDirection direction) {
    if (direction == TileDirection::None) {
        LogHelp::Debug("new MatchMatrix, direction == TileDirection.None");
    }
}

MatchingGroupRepair Gather(TilePageLayer& board, const Ref<ElementNode>& centre, const MatchShape& shape) {
    MatchingGroupRepair match{{centre}, shape.Effect};
    for (const TilePos cell : shape.Members) {
        match.MatchedElements.push_back(board.Elements().GetElementNodeAt(cell));
    }
    for (const Ref<ElementNode>& member : match.MatchedElements) {
        member->SetStatus(MatchStatus::Waiting);
    }
    return match;
}

// A piece joins the area of its colour while no match holds it, moving or not: one being swapped links the area
// though it can be no part of a match.
bool IsInArea(const TilePage& page, const ElementData& piece, TilePos cell) {
    const ElementData* other = page.GetElementAt(cell).get();
    return piece.IsMatch(other) && !other->IsCovered() && other->Status == MatchStatus::None && page.IsTileActive(cell);
}

// Depth first and clockwise: the order decides in which cell a special piece forms.
void CollectArea(const TilePage& page, const ElementData& piece, std::vector<TilePos>& area) {
    // The piece is recorded before its neighbours are visited; otherwise two neighbours would keep
    // finding each other and the recursion would not end.
    area.push_back(piece.Pos);
    for (const TilePos offset : MatrixPoint::RoundingOffset) {
        const TilePos cell = piece.Pos + offset;
        if (IsInArea(page, piece, cell) && std::ranges::find(area, cell) == area.end()) {
            CollectArea(page, *page.GetElementAt(cell), area);
        }
    }
}

}  // namespace

bool MatchingGroupRepair::IsAllReadyToMatch() const {
    return std::ranges::all_of(MatchedElements,
                               [](const auto& node) { return node->Data().Motion == MoveStatus::None; });
}

void MatchingGroupRepair::RevokeMatching() const {
    for (const Ref<ElementNode>& node : MatchedElements) {
        // A piece whose status has moved on from `Waiting` keeps its new one.
        if (node->Status() == MatchStatus::Waiting) {
            node->SetStatus(MatchStatus::None);
        }
    }
}

MatchingGroup MatchingGroupRepair::CreateMatchingGroup() const {
    MatchingGroup group;
    for (const Ref<ElementNode>& node : MatchedElements) {
        group.AddMatchedElement(node, MatchType::Normal);
    }
    // The special forms on the first piece that is not locked. The centre stands first and so is
    // preferred; if it is locked, the next unlocked member takes over. In a match of five the host
    // lists the other four, and each of those is given the host's cell.
    const auto host = std::ranges::find_if(MatchedElements, [](const auto& node) { return !node->Data().IsLocked(); });
    // When every piece is locked no special forms, and the match is handled as a plain one.
    if (CombineEffect == EffectType::None || host == MatchedElements.end()) {
        group.SorrMatchedElements();
        return group;
    }
    MatchInfo& forming = (*host)->Match();
    forming.CombineEffectType = CombineEffect;
    for (const Ref<ElementNode>& node : MatchedElements) {
        if (node != *host) {
            node->Match().CombineEffectPos = (*host)->Cell();
            forming.CombineEffectElements.push_back(node->SharedData());
        }
    }
    return group;
}

MatchingGroup MatchMatrix::CheckMatching(TilePageLayer& board, const Ref<ElementNode>& node, TileDirection direction,
                                         bool isSpreadCarpet) {
    if (!node || !node->Data().IsStatusMatchable(true)) {
        return {};
    }
    NoteUnturned(direction);
    const auto shape = LookAround(board.Page(), node->Data(), direction, true).FindBest();
    if (!shape) {
        return {};
    }
    MatchingGroup group = Gather(board, node, *shape).CreateMatchingGroup();
    board.Clearing().CheckMatchedCells(group, isSpreadCarpet);
    return group;
}

// Runs the same search as `CheckMatching` but stops before `Gather`, which would set the statuses.
// `node` is dereferenced without a test, so it must not be null.
EffectType MatchMatrix::CheckCombineEffect(TilePageLayer& board, const Ref<ElementNode>& node,
                                           TileDirection direction) {
    NoteUnturned(direction);
    const auto shape = LookAround(board.Page(), node->Data(), direction, true).FindBest();
    return shape ? shape->Effect : EffectType::None;
}

std::vector<MatchingGroupRepair> MatchMatrix::CheckMatchingResults(TilePageLayer& board, const Ref<ElementNode>& node) {
    constexpr size_t kSmallestMatch = 3;
    std::vector<TilePos> area;
    CollectArea(board.Page(), node->Data(), area);
    std::vector<MatchingGroupRepair> matches;
    if (area.size() < kSmallestMatch) {
        return matches;
    }
    // Ranks form the outer loop so that a better shape anywhere in the area is gathered before a
    // lesser one. With cells outside, a line of three at the first cell could claim a piece that a
    // five further on needs.
    for (const EffectType rank : MatchNeighbourhood::kRanks) {
        for (const TilePos cell : area) {
            const ElementData& centre = *board.Page().GetElementAt(cell);
            // Tested anew for each rank, because a match gathered earlier may have set this piece
            // to `Waiting`.
            if (!centre.IsStatusMatchable(false)) {
                continue;
            }
            if (const auto shape = LookAround(board.Page(), centre, TileDirection::None, false).Find(rank, true)) {
                matches.push_back(Gather(board, board.Elements().GetElementNodeAt(cell), *shape));
            }
        }
    }
    return matches;
}

}  // namespace Game
