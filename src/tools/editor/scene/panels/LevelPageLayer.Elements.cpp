// The page panel's elements of one cell that carry options of their own (a colour and a capacity, a direction, a
// hidden state), their numbering, and what an element takes with it when it leaves the page.
#include "tools/editor/scene/panels/LevelPageLayer.h"
#include "tools/editor/view/EditLinkedNodes.h"

namespace LevelEditor {
namespace {

/// The lists of target cells that a juicer keeps, numbered from 1.
constexpr int kJuicerTargetLists = 3;
/// A current keeps its line while it has more cells than this when one end goes.
constexpr int kShortestCurrent = 3;

// A tile may have no cover at all, hence the null test before its type is read.
bool HasJam(const EditTileCfg& tile) {
    return tile.Cover && tile.Cover->CoverType == TileCoverType::Jam;
}

}  // namespace

// Common path of the one-cell setters. An element of the same type is kept and only rewritten by
// the callback, so options that the callback does not set survive; any other content goes through
// Replace, which receives keepLock. The result tells the caller whether the cell was refused,
// rewritten or newly filled, so that it can decide what to do with stash and cover.
template <class Write>
LevelPageLayer::Placed LevelPageLayer::Place(TilePos cell, ElementType type, bool keepLock, Write write) {
    if (!IsRealTile(cell)) {
        return Placed::Not;
    }
    const auto current = _tilePageCfg->GetEditElementCfg(cell.Row, cell.Col);
    const bool inPlace = current && current->Type == type;
    const std::shared_ptr<EditElementCfg> element = inPlace ? current : Replace(cell, type, keepLock);
    // The options are written before the element is stored and drawn, so the node is built from
    // the new values.
    write(*element);
    _tilePageCfg->SetEditElementCfg(element);
    _tilePageLayer->UpdateElementNode(cell.Row, cell.Col);
    return inPlace ? Placed::InPlace : Placed::New;
}

void LevelPageLayer::SetElementCrystalBall(TilePos cell, ElementType type, ElementColor color, int capacity) {
    const Placed placed = Place(cell, type, false, [&](EditElementCfg& element) {
        element.SetElementColor(color);
        element.SetCapacity(capacity);
    });
    // Nothing lies under or over a piece that never moves.
    if (placed != Placed::Not) {
        // Done on a redraw as well as on a new piece, so a stash or cover added since the first
        // placement goes too.
        RemoveTileStash(cell);
        RemoveTileCover(cell);
    }
}

void LevelPageLayer::UpdateCrystalBallCapacity(int capacity) {
    for (const auto& [key, element] : _tilePageCfg->EditElementCfgs()) {
        element->SetCapacity(capacity);
    }
}

// The jam test applies to a new box only; changing the colour or level of one already there leaves
// the cover alone. Placed::New also implies that the cell is a real tile, which is why the tile
// can be dereferenced without a test.
void LevelPageLayer::SetElementColoredBox(TilePos cell, ElementType type, int level, ElementColor color) {
    const Placed placed = Place(cell, type, true, [&](EditElementCfg& element) {
        element.SetElementColor(color);
        element.SetElementLevel(level);
    });
    // Jam never spreads under a box that takes colours.
    if (placed == Placed::New && HasJam(*_tilePageCfg->GetEditTileCfg(cell.Row, cell.Col))) {
        RemoveTileCover(cell);
    }
}

void LevelPageLayer::SetElementFireTruck(TilePos cell, ElementType type, TileDirection direction) {
    const Placed placed =
        Place(cell, type, true, [&](EditElementCfg& element) { element.SetElementDirection(direction); });
    if (placed != Placed::Not) {
        RemoveTileStash(cell);
        RemoveTileCover(cell);
    }
}

void LevelPageLayer::SetElementCatHouse(TilePos cell, int level) {
    const Placed placed =
        Place(cell, ElementType::CatHouse, false, [&](EditElementCfg& element) { element.SetElementLevel(level); });
    // As with the coloured box, only a fresh placement removes jam, and the order of the two
    // conditions keeps the tile lookup to accepted cells.
    if (placed == Placed::New && HasJam(*_tilePageCfg->GetEditTileCfg(cell.Row, cell.Col))) {
        RemoveTileCover(cell);
    }
}

// Flips the hidden state: None becomes Hided, and a second call brings None back. Cells off the
// page and other types are ignored.
void LevelPageLayer::EditElementCatHouse(TilePos cell) {
    const auto element = IsRealTile(cell) ? _tilePageCfg->GetEditElementCfg(cell.Row, cell.Col) : nullptr;
    if (!element || element->Type != ElementType::CatHouse) {
        return;
    }
    element->SetHideType(element->Hide == HideType::None ? HideType::Hided : HideType::None);
    _tilePageLayer->UpdateElementNode(cell.Row, cell.Col);
}

void LevelPageLayer::SetElementFlower(TilePos cell, ElementType type, ElementColor color) {
    Place(cell, type, true, [&](EditElementCfg& element) {
        element.SetElementColor(color);
        element.SetElementLevel(ElementLevel::Lv1);
    });
}

void LevelPageLayer::SetElementCarpetRoll(TilePos cell, ElementType type, int level, TileDirection direction) {
    Place(cell, type, true, [&](EditElementCfg& element) {
        element.SetElementLevel(level);
        element.SetElementDirection(direction);
    });
}

void LevelPageLayer::SetElementCandle(TilePos cell, ElementType type, int level, ElementColor color) {
    Place(cell, type, true, [&](EditElementCfg& element) {
        element.SetElementColor(color);
        element.SetElementLevel(level);
    });
}

// Moves the element one place earlier by trading numbers with its predecessor of the same type.
// With priority 2, the element holding 1 gets 2 and this one gets 1. The first, at 0, stays; an
// empty cell gives a null pointer, which the cast passes on as null.
void LevelPageLayer::SetElementPriority(TilePos cell) {
    const auto element = _tilePageCfg->GetEditElementCfg(cell.Row, cell.Col);
    auto* numbered = dynamic_cast<IEditElementPriority*>(element.get());
    if (!numbered || numbered->GetPriority() <= 0) {
        return;
    }
    const int priority = numbered->GetPriority();
    for (const auto& [key, other] : _tilePageCfg->EditElementCfgs()) {
        auto* before = dynamic_cast<IEditElementPriority*>(other.get());
        // Types are numbered apart, so an element of another type with the same number is no
        // predecessor.
        if (other->Type == element->Type && before && before->GetPriority() == priority - 1) {
            before->SetPriority(priority);
            _tilePageLayer->UpdateGoalElementPriority(other->Pos.Row, other->Pos.Col);
            break;
        }
    }
    numbered->SetPriority(priority - 1);
    _tilePageLayer->UpdateGoalElementPriority(element->Pos.Row, element->Pos.Col);
}

// Each helper returns at once unless the type is its own, so at most one of them acts for a given
// element.
void LevelPageLayer::RemoveLinked(const EditElementCfg& element) {
    RemoveElementButtonsLine(element);
    RemoveJuicerTargetPointCfg(element);
    RemoveShelf(element);
    RemoveElectricCurrent(element);
}

void LevelPageLayer::RemoveElementButtonsLine(const EditElementCfg& element) {
    if (element.Type != ElementType::Chocolate) {
        return;
    }
    // The range includes the centre, which is skipped: only the neighbours must forget this cell,
    // and each redraws its lines from its shortened list.
    for (const TilePos next : TileRange::Around(element.Pos, 1)) {
        const auto neighbour = next == element.Pos ? nullptr : _tilePageCfg->GetEditElementCfg(next.Row, next.Col);
        if (neighbour && neighbour->Type == ElementType::Chocolate) {
            neighbour->RemoveLinkedPoint(element.Pos);
            _tilePageLayer->UpdateButtonsLines(neighbour->LinkedCells, next.Row, next.Col);
        }
    }
    _tilePageLayer->RemoveButtonsLines(element.Pos.Row, element.Pos.Col);
}

void LevelPageLayer::RemoveJuicerTargetPointCfg(const EditElementCfg& element) {
    if (element.Type != ElementType::Juicer) {
        return;
    }
    // The lists are stored on the page under ids taken from the juicer, so they must be deleted
    // separately from the element, one for each index from 1 to 3.
    for (int index = 1; index <= kJuicerTargetLists; ++index) {
        _tilePageCfg->DeleteJuicerTargetPointCfg(element.GetJuicerTargetPointID(index));
    }
}

// Picks the reload by the node's actual class. A cell without a node, or with one of another kind,
// matches neither cast and is left alone.
void LevelPageLayer::ReloadLinkedNode(TilePos cell) {
    const Ref<EditElementNode> node = _tilePageLayer->GetEditElementNodeAt(cell.Row, cell.Col);
    if (auto* shelf = dynamic_cast<EditElementShelfNode*>(node.Get())) {
        shelf->Reload(*_tilePageCfg);
    } else if (auto* current = dynamic_cast<EditElectricCurrentNode*>(node.Get())) {
        current->Reload(*_tilePageCfg);
    }
}

void LevelPageLayer::RemoveShelf(const EditElementCfg& element) {
    if (element.Type != ElementType::Shelf) {
        return;
    }
    // The link is dropped before the neighbours reload, because they redraw from the page
    // configuration and would still join up with this cell.
    _tilePageCfg->ShelfLinkedCfg.RemovePoint(element.Pos);
    for (const TilePos next : TileRange::Around(element.Pos, 1)) {
        if (next != element.Pos) {
            ReloadLinkedNode(next);
        }
    }
}

// Either shortens the current by the cell that goes or breaks it up altogether, depending on where
// the cell lies and how long the line is.
void LevelPageLayer::RemoveElectricCurrent(const EditElementCfg& element) {
    ElectricCurrentCfg& currents = _tilePageCfg->ElectricCurrents;
    const UShapeList* line =
        element.Type == ElementType::ElectricCurrent ? currents.GetUShapeList(element.Pos) : nullptr;
    if (!line) {
        return;
    }
    // The count still includes the leaving cell: a line of 4 passes and keeps 3, while a line of
    // 3, or a cell that is not an end, dissolves the whole current.
    if (line->IsHead(element.Pos) && line->Count() > kShortestCurrent) {
        // The line shortens in place.
        currents.RemoveHead(element.Pos);
        ReloadLinkedNode(line->Head());
        ReloadLinkedNode(line->Tail());
        return;
    }
    // The cell itself is the caller's to reset or remove; the rest of the current turns to plain pieces.
    const std::optional<UShapeList> removed = currents.RemoveUShapeList(element.Pos);
    // The line is out of the configuration before its cells are changed, so if a change leads back
    // here, no line is found and nothing is removed twice. The loop runs over its own copy of the
    // cells.
    for (const TilePos cell : removed ? removed->TilePoints : std::vector<TilePos>{}) {
        if (cell != element.Pos) {
            SetElementColor(cell, ElementColor::Random);
        }
    }
}

}  // namespace LevelEditor
