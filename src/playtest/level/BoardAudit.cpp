/*
 * Walks the cells of the page's window and puts into words where the page's data and the element
 * views disagree, or where a piece could still fall or match. The tests of a cell form one chain,
 * so it yields at most one fault, the first that applies. Faults of the cell itself come first,
 * then those of the element on it. Nothing is changed, and the answers mean something only at
 * rest, as a piece in mid-fall would fail them.
 */
#include "playtest/level/BoardAudit.h"

#include "match3/model/TileConvert.h"
#include "match3/model/matching/MatchShape.h"
#include "match3/view/board/TilePageLayer.h"

namespace Playtest {
using namespace Game;
namespace {

bool IsVacant(const TilePage& page, TilePos cell) {
    return !page.IsTileEmpty(cell) && !page.IsCoveredImmovable(cell) && !page.GetElementAt(cell);
}

// The element's tile is dereferenced unchecked, so the caller must know that there is one. "Below"
// follows that tile's gravity, not the screen.
bool IsHanging(const TilePage& page, const ElementData& element) {
    const TileData& tile = *page.GetTileAt(element.Pos);
    const TileDirection down = TileConvert::TransformDirection(tile.Gravity, TileDirection::Down);
    const TilePos below = element.Pos.Step(down);
    // An empty cell below is not enough: the exchange must be open and that cell must take pieces
    // from this side, or the piece rests there rightly.
    return element.IsMoveable() && element.IsSingleTile() && !element.IsTraveller() && IsVacant(page, below) &&
           page.CheckExchangeable(element.Pos, down) &&
           page.GetTileAt(below)->IsGravityMoveFrom(TileConvert::ReverseDirection(down));
}

bool IsInMatch(const TilePage& page, const ElementData& piece) {
    const auto isAlike = [&](TilePos cell) {
        return page.IsTileActive(cell) && page.GetElementAt(cell) && page.GetElementAt(cell)->IsMatch(&piece);
    };
    return piece.IsMatchable() && MatchNeighbourhood(piece.Pos, TileDirection::None, isAlike).FindBest();
}

const char* FindFault(const TilePageLayer& board, const ElementPtr& element, const Ref<ElementNode>& view) {
    constexpr float kTolerance = 0.01f;
    // This has to come first, as the later tests dereference the view.
    if (!view || view->SharedData() != element) {
        return "has no view";
    }
    if (!element->IsStatusExchangeable()) {
        return "is not idle";
    }
    if (element->GetLockUFOCount() > 0 || element->GetMatchCount() > 0) {
        return "waits for a hit";
    }
    if (IsHanging(board.Page(), *element)) {
        return "hangs over a hole";
    }
    if (IsInMatch(board.Page(), *element)) {
        return "lies in a match";
    }
    if (!view->Node().IsActiveSelf()) {
        return "is hidden";
    }
    const bool isAstray = glm::distance(view->Position2D(), board.GetTilePosition(element->Pos)) > kTolerance;
    // Place is compared only for moveable elements of a single tile; others pass wherever they are
    // drawn.
    return element->IsMoveable() && element->IsSingleTile() && isAstray ? "is drawn elsewhere" : nullptr;
}

}  // namespace

std::vector<std::string> AuditBoard(const TilePageLayer& board) {
    const TilePage& page = board.Page();
    std::vector<std::string> faults;
    const auto report = [&](std::string_view what, TilePos cell, std::string_view fault) {
        faults.push_back(fmt::format("on the settled board, {} at {} {}", what, cell.ToString(), fault));
    };
    for (const TilePos cell : page.Window()) {
        const ElementPtr& element = page.GetElementAt(cell);
        const Ref<ElementNode> view = board.Elements().GetElementNodeAt(cell);
        if (page.IsBookingTile(cell)) {
            report("the cell", cell, "is booked");
        } else if (!element && view) {
            report("the view", cell, "has no element");
        } else if (IsVacant(page, cell) && page.IsTileEnter(cell)) {
            report("the entry", cell, "is empty");
        } else if (const char* fault = element && page.GetTileAt(cell) ? FindFault(board, element, view) : nullptr) {
            report(EnumName(element->Type), cell, fault);
        }
    }
    return faults;
}

}  // namespace Playtest
