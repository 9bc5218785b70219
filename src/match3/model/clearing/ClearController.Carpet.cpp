/*
 * Decides where carpet can be picked up and where it may be laid. The checks read the page and
 * change nothing on it; cells to be carpeted are only noted on the matching group, with a delay. A
 * piece that cannot pass carpet on, or lies covered, stops the spread.
 */
#include "match3/model/clearing/ClearController.h"

#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

bool PassesCarpet(const ElementData& element) {
    return element.CanSpreadCarpet() && !element.IsCovered();
}

}  // namespace

bool ClearController::CarriesCarpet(TilePos cell, const MatchingGroup* group) const {
    const ElementPtr& element = _page.GetElementAt(cell);
    if (element && !PassesCarpet(*element)) {
        return false;
    }
    // Carpet that is only on its way counts as well: promised by the group, carried by the piece,
    // or waiting to spread.
    return _page.IsCoveredCarpet(cell) || (group && group->SpreadsCarpetTo(cell)) ||
           (element && element->Match.SpreadCarpet) || WaitingSpreadTiles.contains(cell);
}

bool ClearController::IsTakeCarpet(TilePos cell) const {
    const ElementPtr& element = _page.GetElementAt(cell);
    const bool isBare = !element || element->IsEmpty();
    return _page.IsCoveredCarpet(cell) &&
           (isBare ||
            ((element->IsNormal() || element->IsEffect() || element->IsTraveller()) && !element->IsCovered()));
}

// Only the outer ring gets carpet this way, from the cell between it and the bomb.
bool ClearController::IsBombTakeCarpet(TilePos bomb, TilePos cell) const {
    const TilePos way{cell.Row - bomb.Row, cell.Col - bomb.Col};
    // Bomb (4,4) and cell (6,5) give way (2,1), clamped to (1,1), so (5,5) is asked. For an inner
    // cell the result is the cell itself, which the next line rules out.
    const TilePos between = bomb + TilePos{std::clamp(way.Row, -1, 1), std::clamp(way.Col, -1, 1)};
    return between != cell && IsTakeCarpet(between);
}

void ClearController::CheckSpreadCarpet(TilePos cell, float delay, MatchingGroup& group, bool underAnything) const {
    const TileData* tile = _page.GetTileAt(cell);
    const ElementPtr& element = _page.GetElementAt(cell);
    if (tile && tile->CanCoverCarpet && !_page.IsCovered(cell) &&
        (underAnything || !element || element->CanSpreadCarpet())) {
        group.AddSpreadCarpetTile(cell, delay);
    }
}

void ClearController::CheckSpreadCarpet2(TilePos cell, float delay, MatchingGroup& group) const {
    const ElementPtr& element = _page.GetElementAt(cell);
    // A piece that is already being cleared no longer keeps carpet out, though a cover still does.
    CheckSpreadCarpet(cell, delay, group, element && element->Status == MatchStatus::Clearing);
}

void ClearController::CheckSpreadCarpet(const std::vector<Ref<ElementNode>>& carriers, MatchingGroup& group) const {
    const auto carries = [this](const Ref<ElementNode>& node) {
        return node && _page.IsCoveredCarpet(node->Cell()) && PassesCarpet(node->Data());
    };
    // One carrier standing on carpet is enough for the whole group.
    if (std::ranges::any_of(carriers, carries)) {
        CheckSpreadCarpet(group);
    }
}

void ClearController::CheckSpreadCarpet(MatchingGroup& group) const {
    for (const Ref<ElementNode>& node : group.GetAllMatchingNodes()) {
        if (!_page.IsCoveredCarpet(node->Cell()) && PassesCarpet(node->Data())) {
            group.AddSpreadCarpetTile(node->Cell(), 0);
        }
    }
}

}  // namespace Game
