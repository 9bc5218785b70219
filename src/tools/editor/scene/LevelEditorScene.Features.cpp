// The level editor's features that link cells rather than fill them: portals, belts drawn corner by corner, runs of
// gravity, walls, envelopes, the lists of cells that crystal balls, pinatas and juicers aim at, and the cells of a
// tutorial step.
#include "tools/editor/scene/LevelEditorScene.h"
#include "match3/model/TileConvert.h"

namespace LevelEditor {
namespace {

/// A wall that the wall tool lays is of the first level.
constexpr int kWallLevel = TileWallLevel::Lv1;

/// Takes a listed cell out of the list, or adds one that is not there.
void Flip(std::vector<TilePos>& cells, TilePos cell) {
    // std::erase returns how many entries it removed, so zero means that the cell was not listed.
    // Flipping B in {A, B} leaves {A}; flipping C in {A, B} gives {A, B, C}.
    if (std::erase(cells, cell) == 0) {
        cells.push_back(cell);
    }
}

}  // namespace

// Adding only starts a line here; the portal is laid by DrawLine when the finger lifts, from the
// start and end cells. Deleting acts on the touched cell at once.
void LevelEditorScene::SetTilePortal(TilePos cell) {
    switch (_levelMenuLayer->PortalActionTag()) {
        case LevelMenuTag::ActionTag::Add: CreateLineElement(cell); break;
        case LevelMenuTag::ActionTag::Delete: _levelPageLayer->RemoveTilePortal(cell); break;
        default: break;
    }
}

// Each touch offers one more corner to a belt that is kept in _newConveyorCfg between touches,
// until it closes, is finished or is cancelled.
void LevelEditorScene::SetConveyor(TilePos cell) {
    switch (_levelMenuLayer->ConveyorActionTag()) {
        case LevelMenuTag::ActionTag::Delete: _levelPageLayer->RemoveConveyor(cell.Row, cell.Col); return;
        case LevelMenuTag::ActionTag::Add: break;
        default: return;
    }
    if (!_newConveyorCfg) {
        _newConveyorCfg = std::make_shared<EditConveyorCfg>();
    }
    // The only place where the touched cell meets the unfinished belt. A refused cell ends the
    // touch but keeps the belt, so another corner can be tried.
    if (!_tilePageCfg->CheckConveyorCfgValid(*_newConveyorCfg, cell)) {
        return;
    }
    // A belt that closes on itself is finished without waiting; an open one stays until
    // AddConveyorDone is called, with its points shown meanwhile.
    if (_newConveyorCfg->Loop()) {
        AddConveyorDone();
        return;
    }
    _levelPageLayer->TilePageLayer()->UpdateAddPoints(_newConveyorCfg->TilePointsCfg());
}

void LevelEditorScene::AddConveyorDone() {
    // A belt of fewer than two points is dropped without being laid. The page gets a copy, so it
    // does not share the object that was being drawn.
    if (_newConveyorCfg && _newConveyorCfg->TilePoints().size() >= 2) {
        _levelPageLayer->AddConveyor(std::make_shared<EditConveyorCfg>(*_newConveyorCfg));
    }
    // Runs whether or not a belt was laid, so that the next touch starts a fresh one and the
    // helper points go.
    AddConveyorCancel();
}

void LevelEditorScene::AddConveyorCancel() {
    _newConveyorCfg = nullptr;
    _levelPageLayer->TilePageLayer()->ClearAddPoints();
}

// Without the continuous option a single cell is set, and None is passed on like any other value.
// With it, None gives no fall to follow, so nothing happens.
void LevelEditorScene::SetTileGravity(TilePos cell) {
    const TileGravity gravity = _levelMenuLayer->GetTileGravity();
    if (!_levelMenuLayer->GravityContinuous()) {
        _levelPageLayer->SetTileGravity(cell.Row, cell.Col, gravity);
        return;
    }
    if (gravity == TileGravity::None) {
        return;
    }
    // Along the fall, to the first cell without a tile or the board's edge.
    while (_levelPageLayer->IsRealTile(cell)) {
        _levelPageLayer->SetTileGravity(cell.Row, cell.Col, gravity);
        // Down is taken relative to the chosen gravity, so the walk goes the way the pieces would
        // fall there. If the touched cell is not a real tile, the loop ends before setting
        // anything.
        cell = TileConvert::TransformTilePos(gravity, TileDirection::Down, cell);
    }
}

void LevelEditorScene::SetWall(TilePos cell) {
    const TileWallType wall = _levelMenuLayer->GetTileWallType();
    // Type None is paired with level None, so the page never gets a first-level wall without a
    // type.
    _levelPageLayer->SetTileWall(cell, wall, wall == TileWallType::None ? TileWallLevel::None : kWallLevel,
                                 _levelMenuLayer->TileWallDirection());
}

// Does nothing unless a tutorial step is being edited. The whole list is sent again after each
// flip, so a cell taken out also disappears from the picture.
void LevelEditorScene::SetGuideMaskTile(TilePos cell) {
    if (_guideStepCfg) {
        Flip(_guideStepCfg->MaskTiles, cell);
        _levelPageLayer->TilePageLayer()->UpdateGuideMaskTiles(_guideStepCfg->MaskTiles);
    }
}

void LevelEditorScene::SetGuideTouchTile(TilePos cell) {
    if (_guideStepCfg) {
        Flip(_guideStepCfg->TouchTiles, cell);
        _levelPageLayer->TilePageLayer()->UpdateGuideTouchTiles(_guideStepCfg->TouchTiles);
    }
}

// Only Add starts a drag, and the machine is laid when DropDragged runs; the other tags act on the
// touched cell at once. Delete works by setting the cell's colour to Random.
void LevelEditorScene::SetTeslaMachine(TilePos cell, Vec2 position) {
    switch (_levelMenuLayer->GetElementMenu2Tag()) {
        case LevelMenuTag::ActionTag::Add:
            CreateNewElement(cell, position, ElementType::TeslaMachine, ElementColor::None);
            break;
        case LevelMenuTag::ActionTag::Delete: _levelPageLayer->SetElementColor(cell, ElementColor::Random); break;
        case LevelMenuTag::ActionTag::Editer: _levelPageLayer->SetElementPriority(cell); break;
        case LevelMenuTag::ActionTag::InputNum: EditInputNumber(cell); break;
        default: break;
    }
}

void LevelEditorScene::EditInputNumber(TilePos cell) {
    const std::shared_ptr<EditElementCfg> element = _tilePageCfg->GetEditElementCfg(cell.Row, cell.Col);
    // The cast of a null pointer gives null, so an empty cell and an element that carries no
    // number both end below without an alert being opened.
    auto* counted = dynamic_cast<IEditElementInputNum*>(element.get());
    const Ref<InputNumAlert> alert = counted ? InputNumAlertGo() : nullptr;
    if (!alert) {
        return;
    }
    alert->Init(counted->GetInputNum());
    // The listener holds the shared element as well as the raw pointer: counted points into that
    // same object and would dangle if the element were released while the alert is open.
    alert->SetListener(Bind(this, [this, element, counted](int number) {
        counted->SetInputNum(number);
        _levelPageLayer->TilePageLayer()->UpdateGoalElementInputNum(element->Pos.Row, element->Pos.Col);
    }));
}

// Target cells.

TargetPointCfg* LevelEditorScene::TargetPointList(ElementType type, int id) const {
    // The result points into the page's own container, so edits through it change the page, and it
    // must not be used after its entry is removed. An id with no entry gives null, which callers
    // take as no list selected.
    TilePageCfg::TargetPointCfgs* lists = nullptr;
    switch (type) {
        case ElementType::CrystalBall: lists = &_tilePageCfg->CrystalBallTargetPointCfgs; break;
        case ElementType::Pinata: lists = &_tilePageCfg->PinataTargetPointCfgs; break;
        case ElementType::Juicer: lists = &_tilePageCfg->JuicerTargetPointCfgs; break;
        default: return nullptr;
    }
    const auto found = lists->find(id);
    return found == lists->end() ? nullptr : &found->second;
}

// A touch on an element of the tool's kind selects it, or deselects it if it was already selected.
// A touch anywhere else starts an area for the current list.
bool LevelEditorScene::TouchTargetPoints(TilePos cell, ElementType type) {
    const std::shared_ptr<EditElementCfg> element = _tilePageCfg->GetEditElementCfg(cell.Row, cell.Col);
    if (element && element->Type == type) {
        const bool again = element == _selectedElementCfg;
        TargetPointCfg* list = nullptr;
        if (again) {
            // Deselecting comes before the null list is handed on, because
            // OnSelectedTargetPointCfg writes -1 into a crystal ball or pinata that is still
            // selected.
            UnselectedElementCfg();
        } else {
            SelectedElementCfg(element);
            // A juicer has several lists, told apart by the index chosen in the menu, while the
            // other kinds keep a single list id.
            list = TargetPointList(type, type == ElementType::Juicer
                                             ? element->GetJuicerTargetPointID(_levelMenuLayer->JuicerTargetPointIdx())
                                             : element->TargetPointCfgID);
        }
        if (type == ElementType::Juicer) {
            OnSelectedTargetPointCfg(list);
        } else {
            _levelMenuLayer->SelectedTargetPointCfg(list);
        }
        return true;
    }
    // Crystal balls and pinatas can also draw with just a list button chosen in the menu. A juicer
    // must be selected, since the id of its list comes from the element.
    const bool canDraw =
        _selectedElementCfg || (type != ElementType::Juicer && _levelMenuLayer->TargetPointCfgButton());
    if (canDraw) {
        CreateLineElement(cell);
    }
    return true;
}

// Called from DrawLine with only the end cell; the start is still in _addTilePointBegin, which
// EndLine clears afterwards. With no current list, one is created first.
void LevelEditorScene::AddTargetPoints(TilePos addTilePointEnd, ElementType elementType) {
    if (!_targetPointCfg) {
        switch (elementType) {
            case ElementType::CrystalBall:
            case ElementType::Pinata: {
                TargetPointCfg& created = elementType == ElementType::CrystalBall
                                              ? _tilePageCfg->CreateCrystalBallTargetPointCfg()
                                              : _tilePageCfg->CreatePinataTargetPointCfg();
                _targetPointCfg = &created;
                _levelMenuLayer->CreateTargetPointCfgButton(created);
                _levelMenuLayer->SelectedTargetPointCfg(&created);
                break;
            }
            case ElementType::Juicer:
                if (!_selectedElementCfg) {
                    return;
                }
                OnSelectedTargetPointCfg(&_tilePageCfg->CreateJuicerTargetPointCfg(
                    _selectedElementCfg->GetJuicerTargetPointID(_levelMenuLayer->JuicerTargetPointIdx())));
                break;
            default: return;
        }
    }
    // Checked again because the calls above were meant to choose the list, and the area also needs
    // its start cell.
    if (!_targetPointCfg || !_addTilePointBegin) {
        return;
    }
    // The area is the rectangle between the two cells, whichever way it was drawn: from row 2,
    // column 3 to row 4, column 1 it spans rows 2 to 4 and columns 1 to 3, nine cells.
    const TileRange area = TileRange::Bounding({*_addTilePointBegin, addTilePointEnd});
    // Only a tap on a single listed cell removes anything. A wider area only adds, even where it
    // passes over cells already listed, and leaves out cells that are not real tiles.
    if (area.First == area.Last && _targetPointCfg->Contain(area.First)) {
        _targetPointCfg->DeletePoint(area.First);
    } else {
        for (const TilePos cell : area) {
            if (_levelPageLayer->IsRealTile(cell)) {
                _targetPointCfg->AddPoint(cell);
            }
        }
    }
    _levelPageLayer->TilePageLayer()->UpdateTargetPoints(_targetPointCfg->TargetPoints());
}

// The old selection is dropped first, so at most one element stays marked on the page. A null
// element just deselects.
void LevelEditorScene::SelectedElementCfg(std::shared_ptr<EditElementCfg> element) {
    UnselectedElementCfg();
    _selectedElementCfg = std::move(element);
    if (_selectedElementCfg) {
        _levelPageLayer->SelectedElementNode(_selectedElementCfg->Pos.Row, _selectedElementCfg->Pos.Col);
    }
}

void LevelEditorScene::UnselectedElementCfg() {
    // The member is emptied before the page is told, and with nothing selected the call has no
    // effect.
    if (const std::shared_ptr<EditElementCfg> selected = std::exchange(_selectedElementCfg, nullptr)) {
        _levelPageLayer->UnselectedElementNode(selected->Pos.Row, selected->Pos.Col);
    }
}

void LevelEditorScene::OnSelectedTargetPointCfg(TargetPointCfg* targetPointCfg) {
    _targetPointCfg = targetPointCfg;
    // Crystal balls and pinatas remember their list by id, with -1 for none, so choosing a list
    // here also assigns it to the selected element. A juicer is left alone, as its ids come from
    // its own index.
    if (_selectedElementCfg &&
        (_selectedElementCfg->Type == ElementType::CrystalBall || _selectedElementCfg->Type == ElementType::Pinata)) {
        _selectedElementCfg->SetTargetPointCfgID(targetPointCfg ? targetPointCfg->ID : -1);
    }
    if (targetPointCfg) {
        _levelPageLayer->TilePageLayer()->UpdateTargetPoints(targetPointCfg->TargetPoints());
    } else {
        _levelPageLayer->TilePageLayer()->ClearTargetPoints();
    }
}

// Shows the list that belongs to the new index, or clears the shown cells if there is none yet. In
// that case AddTargetPoints creates it with the next area drawn.
void LevelEditorScene::OnJuicerTargetPointIdxChange() {
    if (_selectedElementCfg) {
        OnSelectedTargetPointCfg(TargetPointList(
            ElementType::Juicer, _selectedElementCfg->GetJuicerTargetPointID(_levelMenuLayer->JuicerTargetPointIdx())));
    }
}

// Only the selection and the display are dropped; the lists stay in the page config.
void LevelEditorScene::ForgetTargetPoints() {
    UnselectedElementCfg();
    _levelPageLayer->TilePageLayer()->ClearTargetPoints();
    _targetPointCfg = nullptr;
}

}  // namespace LevelEditor
