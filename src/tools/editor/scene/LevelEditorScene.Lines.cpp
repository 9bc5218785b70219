// The level editor's line gestures: tools that draw from the cell where the finger went down to the cell where it
// came up, with a red guide line between them meanwhile, and the covers laid over or taken off the whole page.
#include "tools/editor/scene/LevelEditorScene.h"
#include "framework/widgets/drawing/ZDLine.h"
#include "tools/editor/view/EditLinkedNodes.h"

namespace LevelEditor {
namespace {

constexpr float kGuideLineWidth = 0.03f;
constexpr int kGuideLineOrder = 10000;
/// A new electric current runs over three cells at least.
constexpr size_t kShortestCurrent = 3;

/// The cells from one to the other in one row or one column, smaller first; none for a bent line.
std::optional<std::vector<TilePos>> StraightCells(TilePos start, TilePos end) {
    // A single cell passes, since both its row and its column are equal, and gives a list of one.
    if (start.Row != end.Row && start.Col != end.Col) {
        return std::nullopt;
    }
    std::vector<TilePos> cells;
    // The direction of the drag is lost here: from row 2, column 5 to row 2, column 3 the cells
    // come out as columns 3, 4, 5. SetElectricCurrent restores it for itself.
    for (const TilePos cell : TileRange::Bounding({start, end})) {
        cells.push_back(cell);
    }
    return cells;
}

/// Straight cells, or an exact diagonal from its top or bottom row at its left column.
std::optional<std::vector<TilePos>> ChainCells(TilePos start, TilePos end) {
    // Once straight lines are out of the way, rows and columns both differ, so the product below
    // cannot be zero.
    if (auto straight = StraightCells(start, end)) {
        return straight;
    }
    const int rows = std::abs(end.Row - start.Row);
    // An exact diagonal crosses as many rows as columns. From (1, 1) to (3, 4) it is 2 against 3,
    // so there is no chain.
    if (rows != std::abs(end.Col - start.Col)) {
        return std::nullopt;
    }
    // Positive when row and column grow together, whichever end the finger started from, since
    // both differences change sign with the direction.
    const bool sameSense = (end.Row - start.Row) * (end.Col - start.Col) > 0;
    const TilePos left = start.Col < end.Col ? start : end;
    const TilePos right = start.Col < end.Col ? end : start;
    std::vector<TilePos> cells;
    for (int step = 0; step <= rows; ++step) {
        // Columns always run left to right, so neighbours in the list are neighbours on the board.
        // From (3, 3) to (1, 1) it gives (1, 1), (2, 2), (3, 3); from (4, 1) to (2, 3) it starts
        // at the larger row and gives (4, 1), (3, 2), (2, 3).
        cells.push_back(sameSense ? TilePos{left.Row + step, left.Col + step}
                                  : TilePos{std::max(left.Row, right.Row) - step, left.Col + step});
    }
    return cells;
}

}  // namespace

// Add only records the start of the line, and DrawLine does the work on lifting; Delete runs the
// given removal at once. Other tags do nothing, but the result is still true, so callers can
// handle those tags themselves and return this directly.
bool LevelEditorScene::LineOr(TilePos cell, LevelMenuTag::ActionTag tag, const std::function<void()>& remove) {
    if (tag == LevelMenuTag::ActionTag::Add) {
        CreateLineElement(cell);
    } else if (tag == LevelMenuTag::ActionTag::Delete) {
        remove();
    }
    return true;
}

// Sorts a new touch by the main menu first and the element kind second. A tool then acts at once,
// starts a line that EndLine completes, or picks up a picture that DropDragged lays. False means
// that the touch was not handled here.
bool LevelEditorScene::TouchBegan(TilePos cell, Vec2 position) {
    const LevelMenuLayer& menu = *_levelMenuLayer;
    const auto lineOr = [&](LevelMenuTag::ActionTag tag, const std::function<void()>& remove) {
        return LineOr(cell, tag, remove);
    };
    // The delete action of the candy bar, column and electric current tools: the touched cell's
    // colour is set to Random.
    const auto random = [&] { _levelPageLayer->SetElementColor(cell, ElementColor::Random); };
    switch (menu.GetMainMenuTag()) {
        case LevelMenuTag::MainMenuTag::Element: break;
        // The entry rules open only where a touch starts, never where a drag passes.
        case LevelMenuTag::MainMenuTag::Tile:
            if (menu.GetTileTag() != LevelMenuTag::TileTag::Generator) {
                return false;
            }
            OpenTileGeneratorAlert(cell);
            return true;
        case LevelMenuTag::MainMenuTag::Special: return TouchSpecialTool(cell);
        case LevelMenuTag::MainMenuTag::Guide:
            // The mask flag wins if both are set. With neither set the touch changes nothing, but
            // true is still returned.
            if (menu.MaskTileFlag()) {
                SetGuideMaskTile(cell);
            } else if (menu.TouchTileFlag()) {
                SetGuideTouchTile(cell);
            }
            return true;
        default: return false;
    }
    const ElementType type = menu.GetElementType();
    Log::Info("_levelMenuLayer: {0}", EnumName(type));
    switch (type) {
        case ElementType::Chocolate:
        case ElementType::Shelf: CreateLineElement(cell); return true;
        case ElementType::CandyBar: return lineOr(menu.CandyBarActionTag(), random);
        case ElementType::Column: return lineOr(menu.ColumnActionTag(), random);
        case ElementType::ElectricCurrent: return lineOr(menu.ElementActionTag(), random);
        // Outside the target editing mode the short circuit gives false and TouchTargetPoints is
        // not called.
        case ElementType::CrystalBall: return menu.EditCrystalBall() && TouchTargetPoints(cell, type);
        case ElementType::Pinata: return menu.EditPinata() && TouchTargetPoints(cell, type);
        case ElementType::Juicer:
            // The juicer has two uses: in editing mode touches choose and draw its target cells,
            // otherwise a new juicer is picked up for dragging.
            if (menu.EditJuicer()) {
                return TouchTargetPoints(cell, type);
            }
            CreateNewElement(cell, position, type, ElementColor::None);
            return true;
        // Elements of more than one cell are picked up under the finger and laid where it lifts.
        case ElementType::Refrigerator:
        case ElementType::Bush:
        case ElementType::Safe:
        case ElementType::DynamiteBox:
        case ElementType::BearBox:
        case ElementType::PowerBox:
        case ElementType::Target:
        case ElementType::DogFoodBox: CreateNewElement(cell, position, type, ElementColor::None); return true;
        case ElementType::PotionBottle: CreateNewElement(cell, position, type, menu.PotionBottleColor()); return true;
        case ElementType::LightBulb: CreateNewElement(cell, position, type, menu.LightBulbColor()); return true;
        case ElementType::SlotMachine: SetSlotMachine(cell, position, type); return true;
        case ElementType::TeslaMachine: SetTeslaMachine(cell, position); return true;
        default: return false;
    }
}

bool LevelEditorScene::TouchSpecialTool(TilePos cell) {
    using enum LevelMenuTag::ActionTag;
    const LevelMenuLayer& menu = *_levelMenuLayer;
    const auto lineOr = [&](LevelMenuTag::ActionTag tag, const std::function<void()>& remove) {
        return LineOr(cell, tag, remove);
    };
    switch (menu.GetSpecialTag()) {
        case LevelMenuTag::SpecialTag::Portal: SetTilePortal(cell); return true;
        case LevelMenuTag::SpecialTag::Conveyor: SetConveyor(cell); return true;
        case LevelMenuTag::SpecialTag::Gravity: SetTileGravity(cell); return true;
        case LevelMenuTag::SpecialTag::Scarf:
            return lineOr(menu.ScarfActionTag(), [&] { _levelPageLayer->RemoveScarf(cell); });
        case LevelMenuTag::SpecialTag::Jigsaw: {
            const LevelMenuTag::ActionTag tag = menu.JigsawActionTag();
            // Editer and DeleteAll are handled before lineOr, which ignores both tags and only
            // adds the true result. The flag given to RemoveJigsaw is what separates DeleteAll
            // from a plain Delete.
            if (tag == Editer) {
                _levelPageLayer->SetJigsawPriority(cell);
            } else if (tag == DeleteAll) {
                _levelPageLayer->RemoveJigsaw(cell, true);
                UpdateJigsawCounters();
            }
            return lineOr(tag, [&] {
                _levelPageLayer->RemoveJigsaw(cell, false);
                // The counters are refreshed after each removal here and after each addition in
                // DrawLine; a new way of changing jigsaws must do the same.
                UpdateJigsawCounters();
            });
        }
        case LevelMenuTag::SpecialTag::Curtain: {
            const LevelMenuTag::ActionTag tag = menu.CurtainActionTag();
            // As with the jigsaw, the tags that lineOr does not know are dealt with first, and Add
            // and Delete are left to it.
            if (tag == Editer) {
                _levelPageLayer->SetCurtainPriority(cell);
            } else if (tag == InputNum) {
                EditCurtainNumber(cell);
            }
            return lineOr(tag, [&] { _levelPageLayer->RemoveCurtain(cell); });
        }
        default: return true;
    }
}

void LevelEditorScene::EditCurtainNumber(TilePos cell) {
    // Each step depends on the one before: without a curtain there is no node, and without a node
    // no alert is asked for.
    const CurtainCfg* found = _tilePageCfg->GetCurtainCfg(cell.Row, cell.Col);
    const Ref<EditCurtainNode> node = found ? _levelPageLayer->GetCurtainNode(found->Key()) : nullptr;
    const Ref<InputNumAlert> alert = node ? InputNumAlertGo() : nullptr;
    if (!alert) {
        return;
    }
    // The key is copied out because the listener runs later, when the found pointer may no longer
    // be valid. The listener searches the list again by key instead of keeping the pointer.
    const int key = found->Key();
    alert->Init(node->Curtain->GoalNum);
    alert->SetListener(Bind(this, [this, key, node](int number) {
        for (CurtainCfg& curtain : _tilePageCfg->CurtainCfgs) {
            if (curtain.Key() == key) {
                curtain.GoalNum = number;
            }
        }
        // The node's curtain is written as well as the page's entry, so that the picture and the
        // config show the same number.
        node->Curtain->GoalNum = number;
        node->UpdateGoalNum();
    }));
}

// Setting _addTilePointBegin is what marks a line as being drawn. The guide line starts with no
// length, both ends at the centre of the cell.
void LevelEditorScene::CreateLineElement(TilePos cell) {
    _addTilePointBegin = cell;
    const Vec2 centre = TilePos::GetTilePosition(cell, LevelPageLayer::kContentSize);
    UpdateAddPointLine(centre, centre);
}

// Makes the guide line on the first call of a gesture and only moves its two ends afterwards,
// until EndLine destroys it.
void LevelEditorScene::UpdateAddPointLine(Vec2 start, Vec2 end) {
    if (!_addTileLine) {
        _addTileLine = ZDLine::Create(kGuideLineWidth, Vec3(start, 0), Vec3(end, 0), "AddTileLine");
        _addTileLine->Node().SetParent(_levelPageLayer->Node());
        // The line sits at the page layer's origin, so its ends can be given in the page's local
        // coordinates, as MoveAddPointLine does.
        _addTileLine->Node().SetLocalPosition(Vec3(0));
        _addTileLine->SetLineColor({1, 0, 0, 1});
        _addTileLine->GetLineRenderer().SetSortingLayerName("TopLayer");
        _addTileLine->GetLineRenderer().SetSortingOrder(kGuideLineOrder);
        // The new line was created with both ends already in place, so there is nothing to move.
        return;
    }
    _addTileLine->SetPosition(0, Vec3(start, 0));
    _addTileLine->SetPosition(1, Vec3(end, 0));
}

// Ignored when no line was started. The start stays at its cell's centre, while the other end
// follows the finger itself rather than snapping to a cell.
void LevelEditorScene::MoveAddPointLine(Vec2 worldPosition) {
    if (_addTilePointBegin) {
        UpdateAddPointLine(TilePos::GetTilePosition(*_addTilePointBegin, LevelPageLayer::kContentSize),
                           _levelPageLayer->Node().ToLocal(worldPosition));
    }
}

void LevelEditorScene::EndLine(TilePos end) {
    // The guide line goes in every case, also when the finger lifts off the board and nothing is
    // drawn.
    if (_addTileLine) {
        _addTileLine->Node().Destroy();
        _addTileLine = nullptr;
    }
    if (OnBoard(end)) {
        // The start is read without a check, so this must be called only after CreateLineElement
        // has set it.
        DrawLine(*_addTilePointBegin, end);
    }
    // Cleared last, because AddTargetPoints still reads it during DrawLine. Clearing it earlier
    // would make that method return without adding cells.
    _addTilePointBegin = std::nullopt;
}

// The tool is read from the menu when the finger lifts, not remembered from the start of the
// touch. Under the Special menu the element kind is never looked at.
void LevelEditorScene::DrawLine(TilePos start, TilePos end) {
    const LevelMenuLayer& menu = *_levelMenuLayer;
    if (menu.GetMainMenuTag() == LevelMenuTag::MainMenuTag::Special) {
        switch (menu.GetSpecialTag()) {
            case LevelMenuTag::SpecialTag::Portal: _levelPageLayer->SetTilePortal(start, end); break;
            case LevelMenuTag::SpecialTag::Scarf: _levelPageLayer->SetScarf(start, end); break;
            case LevelMenuTag::SpecialTag::Jigsaw:
                _levelPageLayer->AddJigsaw(start, end);
                UpdateJigsawCounters();
                break;
            case LevelMenuTag::SpecialTag::Curtain:
                _levelPageLayer->AddCurtain(start, end, menu.CurtainActionColor());
                break;
            default: break;
        }
        return;
    }
    switch (const ElementType type = menu.GetElementType()) {
        case ElementType::CrystalBall:
        case ElementType::Pinata:
        // Only the end is passed on, since AddTargetPoints takes the start from
        // _addTilePointBegin.
        case ElementType::Juicer: AddTargetPoints(end, type); break;
        case ElementType::Chocolate: SetElementButtons(start.Row, start.Col, end.Row, end.Col); break;
        case ElementType::Shelf: SetElementShelf(start.Row, start.Col, end.Row, end.Col); break;
        case ElementType::CandyBar: _levelPageLayer->SetCandyBar(start, end); break;
        case ElementType::Column: _levelPageLayer->SetColumn(start, end); break;
        case ElementType::ElectricCurrent: SetElectricCurrent(start.Row, start.Col, end.Row, end.Col); break;
        default: break;
    }
}

// The shared test for chocolate, shelves and currents: a real tile without a scarf or conveyor,
// and without ice on top. Other top covers are allowed. The null checks must stay ahead of the
// reads that they guard.
bool LevelEditorScene::IsChainCell(TilePos cell) const {
    const auto tile = _tilePageCfg->GetEditTileCfg(cell.Row, cell.Col);
    return tile && tile->Type != TileType::None && !_tilePageCfg->IsScarf(cell.Row, cell.Col) &&
           !_tilePageCfg->GetEditConveyor(cell) && (!tile->TopCover || tile->TopCover->CoverType != TileCoverType::Ice);
}

void LevelEditorScene::SetElementButtons(int row1, int col1, int row2, int col2) {
    const std::optional<std::vector<TilePos>> cells = ChainCells({row1, col1}, {row2, col2});
    // All or nothing: one unfit cell refuses the whole chain. This and the jigsaw check below come
    // before the first SetElement, so a refused chain leaves the page as it was.
    if (!cells || !std::ranges::all_of(*cells, [this](TilePos cell) { return IsChainCell(cell); })) {
        return;
    }
    // The chain with every chocolate already joined to it must keep to the jigsaw pictures that it touches.
    std::vector<TilePos> checked = *cells;
    for (const TilePos cell : *cells) {
        std::vector<std::shared_ptr<EditElementCfg>> linked;
        _tilePageCfg->GetAllLinkdedButtons(cell.Row, cell.Col, linked);
        for (const auto& piece : linked) {
            // Several drawn cells may belong to one existing chain, so each piece's cell is added
            // only if it is not in the list yet.
            if (std::ranges::count(checked, piece->Pos) == 0) {
                checked.push_back(piece->Pos);
            }
        }
    }
    for (const TilePos cell : checked) {
        // A cell outside any jigsaw needs no check. One that lies on a jigsaw puts the whole
        // extended list against that jigsaw's cells, and a single failure refuses the chain.
        if (const JigsawCfg* jigsaw = _tilePageCfg->GetJigsawCfg(cell.Row, cell.Col);
            jigsaw && !EditTilePageCfg::IsFullCovered(checked, jigsaw->TilePoints())) {
            return;
        }
    }
    // The cell of the last piece laid, to which the next one is linked; empty for the first, which
    // therefore gets no link.
    std::optional<TilePos> before;
    for (const TilePos cell : *cells) {
        _levelPageLayer->SetElement(cell, ElementType::Chocolate, ElementLevel::Lv5);
        const auto piece = _tilePageCfg->GetEditElementCfg(cell.Row, cell.Col);
        if (!piece) {
            continue;
        }
        if (before) {
            const auto earlier = _tilePageCfg->GetEditElementCfg(before->Row, before->Col);
            // A link is stored on one side only, by the later piece. Along (1, 1), (1, 2), (1, 3)
            // the second stores the first and the third stores the second. Both sides are looked
            // at first, so drawing over a chain again, even from another start, does not store a
            // link twice.
            if (earlier && earlier->Type == ElementType::Chocolate && !earlier->ContainLinkedPoint(cell) &&
                !piece->ContainLinkedPoint(*before)) {
                piece->AddLinkedPoint(*before);
            }
            // Drawn for the later piece, since it is the one that holds the new link.
            _levelPageLayer->TilePageLayer()->UpdateButtonsLines(piece->LinkedCells, cell.Row, cell.Col);
        }
        before = cell;
    }
}

void LevelEditorScene::SetElementShelf(int row1, int col1, int row2, int col2) {
    const std::optional<std::vector<TilePos>> cells = StraightCells({row1, col1}, {row2, col2});
    if (!cells || !std::ranges::all_of(*cells, [this](TilePos cell) { return IsChainCell(cell); })) {
        return;
    }
    // All shelves are placed before the cells are grouped below, so the reload at the end finds
    // them on the page.
    for (const TilePos cell : *cells) {
        _levelPageLayer->SetElement(cell, ElementType::Shelf, ElementLevel::Lv2);
    }
    std::vector<const LinkedPoints*> joined;
    for (const TilePos cell : *cells) {
        const LinkedPoints* found = _tilePageCfg->ShelfLinkedCfg.GetLinkedPoints(cell);
        // Groups are compared by address, so two cells of the same group count once. The count
        // goes only to the log; the joining is left to AddLinkedPoints.
        if (found && std::ranges::find(joined, found) == joined.end()) {
            joined.push_back(found);
        }
    }
    Log::Info("canLinkGroup Count: {0} {1}", joined.size(), cells->size());
    const LinkedPoints& group = _tilePageCfg->ShelfLinkedCfg.AddLinkedPoints(*cells);
    // Goes over the returned group rather than the drawn cells, so that every member is redrawn,
    // including those that were not part of this line.
    for (const TilePos cell : group.Points()) {
        _levelPageLayer->ReloadLinkedNode(cell);
    }
}

void LevelEditorScene::SetElectricCurrent(int row1, int col1, int row2, int col2) {
    const std::optional<std::vector<TilePos>> cells = StraightCells({row1, col1}, {row2, col2});
    if (!cells || !std::ranges::all_of(*cells, [this](TilePos cell) { return IsChainCell(cell); })) {
        return;
    }
    const ElectricCurrentCfg& currents = _tilePageCfg->ElectricCurrents;
    // The two counts decide what the line means. None of its cells on a current and at least three
    // cells make a new one; exactly one cell on a current, and that one a head, makes an
    // extension. Three cells that start on a head count 1 and 1 and extend it, two free cells are
    // too short, and a line that crosses a current in its middle counts 1 and 0 and is refused.
    const auto onLine = std::ranges::count_if(*cells, [&](TilePos cell) { return currents.IsContains(cell); });
    const auto atEnd = std::ranges::count_if(*cells, [&](TilePos cell) { return currents.IsHead(cell); });
    const bool isNew = onLine == 0 && cells->size() >= kShortestCurrent;
    const bool extends = onLine == 1 && atEnd == 1;
    if (!isNew && !extends) {
        return;
    }
    // Drawn from where the finger went down, which an extension starts at the end of its line.
    std::vector<TilePos> ordered = *cells;
    // StraightCells puts the smaller cell first, so a line drawn the other way has to be turned
    // round. From column 5 to column 3 the cells arrive as 3, 4, 5 and leave as 5, 4, 3.
    if (ordered.front() != TilePos{row1, col1}) {
        std::ranges::reverse(ordered);
    }
    for (const TilePos cell : ordered) {
        _levelPageLayer->SetElement(cell, ElementType::ElectricCurrent, ElementLevel::Lv1);
        // IsChainCell lets top covers other than ice through, so whatever lies on top is taken off
        // each cell of the current.
        _levelPageLayer->SetTopCover(cell.Row, cell.Col, TileCoverType::None, TileCoverLevel::None);
    }
    if (isNew) {
        _tilePageCfg->ElectricCurrents.AddUShapeList(ordered);
    } else {
        _tilePageCfg->ElectricCurrents.AddRangeUShapeList(ordered);
    }
    // Redrawn in a loop of its own, after the list of currents has changed, so that each picture
    // is built with the whole line known.
    for (const TilePos cell : ordered) {
        _levelPageLayer->ReloadLinkedNode(cell);
    }
}

// Covers fall into two layers: petal, grass, carpet and jam lie on the tile, ice and wall on top.
// Carpet and jam are always laid at Lv1, while the others take their level from the menu.
void LevelEditorScene::AddAllCover() {
    const TileCoverType cover = _levelMenuLayer->GetCoverType();
    switch (cover) {
        case TileCoverType::Petal:
        case TileCoverType::Grass: _levelPageLayer->SetAllTileCover(cover, _levelMenuLayer->CoverLevelOf(cover)); break;
        case TileCoverType::Carpet:
        case TileCoverType::Jam: _levelPageLayer->SetAllTileCover(cover, TileCoverLevel::Lv1); break;
        case TileCoverType::Ice:
        case TileCoverType::Wall: _levelPageLayer->SetAllTopCover(cover, _levelMenuLayer->CoverLevelOf(cover)); break;
        default: break;
    }
}

// The chosen cover only selects the layer. Neither clearing call is given a kind, so with Petal
// chosen the request is for the tile covers as a whole, not just the petals.
void LevelEditorScene::ClearAllCover() {
    switch (_levelMenuLayer->GetCoverType()) {
        case TileCoverType::Petal:
        case TileCoverType::Grass:
        case TileCoverType::Carpet:
        case TileCoverType::Jam: _levelPageLayer->ClearAllTileCover(); break;
        case TileCoverType::Ice:
        case TileCoverType::Wall: _levelPageLayer->ClearAllTopCover(); break;
        default: break;
    }
}

}  // namespace LevelEditor
