// Whether a multi-cell object may be put on the page where the designer asks. A check walks the object's cells in
// order and refuses at the first that breaks a rule, without telling why: the editor then simply does not place it.

#include "tools/editor/model/EditTilePageCfg.h"

namespace LevelEditor {
namespace {

bool Holds(const std::vector<TilePos>& cells, TilePos cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

TileRange AreaOf(const CurtainCfg& curtain) {
    return curtain.Area();
}

}  // namespace

// The second list is the one that must contain the first; swapping them reverses the question. An
// empty first list counts as covered.
bool EditTilePageCfg::IsFullCovered(const std::vector<TilePos>& checkPoints,
                                    const std::vector<TilePos>& coveredPoints) {
    return std::ranges::all_of(checkPoints, [&](TilePos cell) { return Holds(coveredPoints, cell); });
}

// Compares the ends just past each rectangle, so touching edges count as inside. An area from row
// 2 with height 3 ends at 5: an element at row 3 with height 2 also ends at 5 and fits, one with
// height 3 ends at 6 and does not.
bool EditTilePageCfg::IsFullCovered(int row, int col, int width, int height, const ElementBase& elementCfg) {
    return elementCfg.Pos.Row >= row && elementCfg.Pos.Col >= col &&
           elementCfg.Pos.Row + elementCfg.Height <= row + height &&
           elementCfg.Pos.Col + elementCfg.Width <= col + width;
}

bool EditTilePageCfg::IsFullCovered(const CurtainCfg& curtainCfg, const ElementBase& elementCfg) {
    return IsFullCovered(curtainCfg.Pos.Row, curtainCfg.Pos.Col, curtainCfg.Width, curtainCfg.Height, elementCfg);
}

bool EditTilePageCfg::IsFullCovered(const CurtainCfg& curtainCfg, const CurtainCfg& otherCfg) {
    const TileRange outer = AreaOf(curtainCfg);
    const TileRange inner = AreaOf(otherCfg);
    // Both areas are rectangles, so the two opposite corners decide for all the cells between
    // them.
    return outer.Contains(inner.First) && outer.Contains(inner.Last);
}

bool EditTilePageCfg::IsFullCovered(int row, int col, int width, int height, const std::vector<TilePos>& checkPoints) {
    const TileRange area = TileRange::Block({row, col}, width, height);
    return std::ranges::all_of(checkPoints, [&](TilePos cell) { return area.Contains(cell); });
}

bool EditTilePageCfg::IsFullCovered(const CurtainCfg& curtainCfg, const std::vector<TilePos>& checkPoints) {
    return IsFullCovered(curtainCfg.Pos.Row, curtainCfg.Pos.Col, curtainCfg.Width, curtainCfg.Height, checkPoints);
}

// Collects a linked group of chocolates depth first, starting at the given cell. The list is both
// the result and the record of visited pieces, which is what ends the recursion when links form a
// ring. Pass it empty to get the whole group: a piece already in it is not followed again.
void EditTilePageCfg::GetAllLinkdedButtons(int row, int col,
                                           std::vector<std::shared_ptr<EditElementCfg>>& linkdedButtons) const {
    constexpr TilePos kAround[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    const auto isChocolate = [](const auto& element) { return element && element->Type == ElementType::Chocolate; };
    const auto chocolate = GetEditElementCfg(row, col);
    if (!isChocolate(chocolate) || std::ranges::count(linkdedButtons, chocolate)) {
        return;
    }
    linkdedButtons.push_back(chocolate);
    const TilePos cell{row, col};
    for (const TilePos offset : kAround) {
        const TilePos next = cell + offset;
        const auto neighbour = GetEditElementCfg(next.Key());
        // A link counts when either of the two pieces records it, so a group comes out the same
        // from whichever piece the walk starts.
        if (isChocolate(neighbour) && (neighbour->ContainLinkedPoint(cell) || chocolate->ContainLinkedPoint(next))) {
            GetAllLinkdedButtons(next.Row, next.Col, linkdedButtons);
        }
    }
}

bool EditTilePageCfg::IsSingleOrEmpty(TilePos cell) const {
    const auto element = GetEditElementCfg(cell.Key());
    return !element || element->IsSingleTile();
}

// An object either stays out of a jigsaw area or covers all of it. Over an area of four cells, an
// object that takes two of them is refused, and one that takes all four passes, even if it reaches
// beyond.
bool EditTilePageCfg::KeepsJigsawRule(const std::vector<TilePos>& cells) const {
    return std::ranges::all_of(cells, [&](TilePos cell) {
        const JigsawCfg* area = GetJigsawCfg(cell.Row, cell.Col);
        return !area || IsFullCovered(cells, area->TilePoints());
    });
}

// Tells whether what lies on the cell stays wholly within the area, so that the area's edge cuts
// nothing in two. An empty cell passes.
bool EditTilePageCfg::KeepsInside(TilePos cell, const TileRange& area) const {
    const auto element = GetEditElementCfg(cell.Key());
    if (!element) {
        return true;
    }
    if (!element->IsSingleTile() &&
        !std::ranges::all_of(element->Points(), [&](TilePos point) { return area.Contains(point); })) {
        return false;
    }
    // A chocolate takes one cell and so gets past the test above, but its links may lead out of
    // the area; the whole group has to lie inside.
    if (element->Type == ElementType::Chocolate) {
        std::vector<std::shared_ptr<EditElementCfg>> group;
        GetAllLinkdedButtons(cell.Row, cell.Col, group);
        return std::ranges::all_of(group, [&](const auto& piece) { return area.Contains(piece->Pos); });
    }
    return true;
}

bool EditTilePageCfg::CheckTileStashValid(const TileStash& tileStash) const {
    for (const TilePos cell : tileStash.Points()) {
        const auto element = GetEditElementCfg(cell.Key());
        // An element on the cell does not by itself refuse the stash; only one that is both
        // permanent and immovable does.
        if (!IsUsable(cell) || GetStashAt(cell) || (element && element->IsPermanentAndImmovable()) ||
            IsConveyorCell(cell)) {
            return false;
        }
    }
    return true;
}

// More than a check: when the step is accepted, it is also added to the belt, so call this once
// per touched cell. A refusal leaves the belt unchanged.
bool EditTilePageCfg::CheckConveyorCfgValid(EditConveyorCfg& conveyorCfg, TilePos tilePos) const {
    const auto& corners = conveyorCfg.TilePointsCfg();
    const auto& cells = conveyorCfg.TilePoints();
    std::vector<TilePos> segment;
    if (corners.empty()) {
        segment.push_back(tilePos);
    } else {
        const TilePos last = corners.back();
        // A step runs along one row or one column. The walk below relies on this, since it ends
        // only on reaching the touched cell.
        if (last.Row != tilePos.Row && last.Col != tilePos.Col) {
            return false;
        }
        // Going back to the first corner closes the belt and takes at least three corners. The
        // first corner is among the belt's cells, so it has to be exempt from the test that
        // refuses cells already used. Touching the last corner again is refused by that same test.
        const bool isClosing = tilePos == corners.front();
        if (isClosing ? corners.size() < 3 : Holds(cells, tilePos)) {
            return false;
        }
        const TileDirection towards = tilePos.GetDirection(last);
        // Starts one cell past the last corner, which the belt already has. From (2,1) to (2,4)
        // this gives (2,2) and (2,3), and the touched cell is added below.
        for (TilePos cell = last.Step(towards); cell != tilePos; cell = cell.Step(towards)) {
            segment.push_back(cell);
        }
        // On closing, the touched cell is the belt's own first corner; in the segment it would
        // fail the test for cells already used.
        if (!isClosing) {
            segment.push_back(tilePos);
        }
    }
    for (const TilePos cell : segment) {
        const auto element = GetEditElementCfg(cell.Key());
        // A chocolate is refused although it takes a single cell, since it can be linked to
        // neighbours.
        const bool holdsRightElement = !element || (element->IsSingleTile() && element->Type != ElementType::Chocolate);
        if (!IsUsable(cell) || GetStashAt(cell) || Holds(cells, cell) || IsConveyorCell(cell) ||
            IsScarf(cell.Row, cell.Col) || !holdsRightElement) {
            return false;
        }
    }
    // The jigsaw rule is applied to the belt so far together with the new step, so cells laid
    // earlier count towards covering an area. A step that leaves an area partly covered is
    // refused, even if a later step would cover the rest.
    std::vector<TilePos> whole = cells;
    whole.insert(whole.end(), segment.begin(), segment.end());
    if (!KeepsJigsawRule(whole)) {
        return false;
    }
    conveyorCfg.AddTilePoint(tilePos, segment);
    return true;
}

bool EditTilePageCfg::Check4TileValid(const EditElementCfg& elementCfg) const {
    for (const TilePos cell : elementCfg.Points()) {
        // Single-cell elements on these cells do not refuse the object; another multi-cell element
        // does.
        if (!IsUsable(cell) || !IsSingleOrEmpty(cell) || IsConveyorCell(cell) || IsScarf(cell.Row, cell.Col)) {
            return false;
        }
    }
    return KeepsJigsawRule(elementCfg.Points());
}

bool EditTilePageCfg::Check2_2Valid(const EditElementCfg& elementCfg) const {
    for (const TilePos cell : elementCfg.Points()) {
        if (!IsUsable(cell)) {
            return false;
        }
        // The object may stand under a curtain only if that curtain covers all of it; one reaching
        // out past the curtain's edge is refused.
        if (const CurtainCfg* curtain = GetCurtainCfg(cell.Row, cell.Col);
            curtain && !IsFullCovered(*curtain, elementCfg)) {
            return false;
        }
        if (!IsSingleOrEmpty(cell) || IsConveyorCell(cell) || IsScarf(cell.Row, cell.Col)) {
            return false;
        }
    }
    return KeepsJigsawRule(elementCfg.Points());
}

bool EditTilePageCfg::CheckRedrawableBlock(const EditElementCfg& elementCfg) const {
    for (const TilePos cell : elementCfg.Points()) {
        if (!IsUsable(cell)) {
            return false;
        }
        // Putting a juicer or bush again where it stands is how the designer changes it.
        const auto held = GetEditElementCfg(cell.Key());
        // Both the position and the type must match. Asked again at (3,3), a juicer that stands at
        // (3,3) passes; asked at (3,4), it meets its old self at another position and is refused.
        if (held && !held->IsSingleTile() && (held->Pos != elementCfg.Pos || held->Type != elementCfg.Type)) {
            return false;
        }
        if (IsConveyorCell(cell) || IsScarf(cell.Row, cell.Col)) {
            return false;
        }
    }
    return KeepsJigsawRule(elementCfg.Points());
}

bool EditTilePageCfg::CheckCandyBarValid(const EditLineElementCfg& iceCfg) const {
    const std::vector<TilePos> line = iceCfg.Points();
    // A line of one cell is no bar.
    if (line.size() < 2) {
        return false;
    }
    for (const TilePos cell : line) {
        if (!IsUsable(cell)) {
            return false;
        }
        if (GetEditElementCfg(cell.Key()) &&
            (!IsSingleOrEmpty(cell) || IsConveyorCell(cell) || IsScarf(cell.Row, cell.Col))) {
            return false;
        }
        // The whole line is compared with the area, so a bar may cross a jigsaw area only when it
        // covers each of its cells.
        if (const JigsawCfg* area = GetJigsawCfg(cell.Row, cell.Col);
            area && !IsFullCovered(line, area->TilePoints())) {
            return false;
        }
    }
    return true;
}

bool EditTilePageCfg::CheckScarfCfgValid(const ScarfCfg& scarfCfg) const {
    if (scarfCfg.TilePoints.size() < 2) {
        return false;
    }
    for (const TilePos cell : scarfCfg.TilePoints) {
        const auto element = GetEditElementCfg(cell.Key());
        const bool holdsRightElement = !element || (element->IsSingleTile() && element->Type != ElementType::Chocolate);
        // Stricter than for a belt: any jigsaw cell refuses the scarf, even if the scarf would
        // cover the whole area.
        if (!IsUsable(cell) || IsScarf(cell.Row, cell.Col) || IsConveyorCell(cell) || IsJigsaw(cell.Row, cell.Col) ||
            !holdsRightElement) {
            return false;
        }
    }
    return true;
}

// Applies the jigsaw rule from the area's side: what is already on the page must fit into the new
// area, where the other checks ask whether a new object fits the existing areas.
bool EditTilePageCfg::CheckJigsawCfgValid(const JigsawCfg& jigsawCfg) const {
    const TileRange bounds = jigsawCfg.Bounds();
    if (bounds.RowCount() < 2 || bounds.ColCount() < 2) {
        return false;
    }
    // Missing and empty tiles are allowed within the area as long as at least one cell has a tile
    // that is not empty.
    bool hasTile = false;
    for (const TilePos cell : jigsawCfg.TilePoints()) {
        if (const auto tile = GetEditTileCfg(cell.Key())) {
            hasTile |= !tile->IsEmpty();
            if (tile->TopCover && tile->TopCover->CoverType != TileCoverType::None) {
                return false;
            }
        }
        if (GetCurtainCfg(cell.Row, cell.Col)) {
            return false;
        }
        if (const auto element = GetEditElementCfg(cell.Key())) {
            // Measured against the area's own cells and not its bounds, which may be larger than
            // what the cells fill.
            if (!element->IsSingleTile() && !IsFullCovered(element->Points(), jigsawCfg.TilePoints())) {
                return false;
            }
            if (element->Type == ElementType::Chocolate) {
                std::vector<std::shared_ptr<EditElementCfg>> group;
                GetAllLinkdedButtons(cell.Row, cell.Col, group);
                if (!std::ranges::all_of(group, [&](const auto& piece) { return jigsawCfg.IsJigsaw(piece->Pos); })) {
                    return false;
                }
            }
        }
    }
    return hasTile;
}

bool EditTilePageCfg::CheckJigsawCfgValid(const JigsawCfg& jigsawCfg,
                                          const std::vector<const JigsawCfg*>& /*deleteJigsaws*/) {
    const TileRange bounds = jigsawCfg.Bounds();
    return bounds.RowCount() >= 2 && bounds.ColCount() >= 2;
}

// Besides answering, collects the curtains that the new one swallows, for the caller to remove.
// Pass the list empty, because a curtain already in it is not tested for coverage. After a refusal
// it may hold the curtains met before the failing cell, so use it only when the answer is true.
// Its pointers lead into the page's own list of curtains.
bool EditTilePageCfg::CheckCurtainCfgValid(const CurtainCfg& curtainCfg,
                                           std::vector<const CurtainCfg*>& deleteCurtains) const {
    if (curtainCfg.Width < 2 || curtainCfg.Height < 2) {
        return false;
    }
    const TileRange area = curtainCfg.Area();
    bool hasTile = false;
    for (const TilePos cell : area) {
        if (const auto tile = GetEditTileCfg(cell.Key())) {
            hasTile |= !tile->IsEmpty();
            if (tile->TopCover) {
                Log::Info("tileData.TopCover.CoverType: {0}", ToInt(tile->TopCover->CoverType));
                if (tile->TopCover->CoverType != TileCoverType::None) {
                    return false;
                }
            }
        }
        // Curtains and jigsaw areas exclude each other; the jigsaw check refuses a curtain in the
        // same way, so the order in which they are placed makes no difference.
        if (const JigsawCfg* jigsaw = GetJigsawCfg(cell.Row, cell.Col)) {
            Log::Info("jigsawCfg: {0} {1}", jigsaw->Pos().Row, jigsaw->Pos().Col);
            return false;
        }
        // A curtain already listed was seen from one of its other cells; what lies on this cell is still looked at.
        if (const CurtainCfg* other = GetCurtainCfg(cell.Row, cell.Col);
            other && std::ranges::count(deleteCurtains, other) == 0) {
            Log::Info("S: {0} {1} {2} {3}", curtainCfg.Pos.Row, curtainCfg.Pos.Col, curtainCfg.Width,
                      curtainCfg.Height);
            Log::Info("C: {0} {1} {2} {3}", other->Pos.Row, other->Pos.Col, other->Width, other->Height);
            // An old curtain must vanish entirely under the new one; a partial overlap is refused.
            // A 2 by 2 curtain inside a new 4 by 4 one is met on four cells but listed once.
            if (!IsFullCovered(curtainCfg, *other)) {
                return false;
            }
            deleteCurtains.push_back(other);
        }
        if (!KeepsInside(cell, area)) {
            return false;
        }
    }
    return hasTile;
}

}  // namespace LevelEditor
