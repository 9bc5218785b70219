/*
 * Connects the level menu to the scene and opens the alerts in which tile generators, slot
 * machines and effect rules are edited. WireMenu hangs listeners on the menu's events and on
 * toggles and buttons found by path, and these pass each choice on to the board's page layer or to
 * the level's data. The alerts for slot machines, effects and numbers are built on first use, kept
 * and shown again, while a tile generator gets a new one each time. WireMenu uses both layers, so
 * it must run after they exist.
 */
#include "tools/editor/scene/LevelEditorScene.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "tools/editor/scene/rules/TileGeneratorAlert.h"

namespace LevelEditor {

// Ends the modes in which touches pick target cells for a crystal ball, a pinata or a juicer.
// PaintsElements holds back painting while the mode of the chosen element is on, so a mode left on
// would keep that element from being placed.
void LevelEditorScene::LeaveEditModes() {
    _levelMenuLayer->SetEditCrystalBall(false);
    _levelMenuLayer->SetEditPinata(false);
    _levelMenuLayer->SetEditJuicer(false);
}

// Adds listeners without removing earlier ones, so it must run once per scene; the _isInited guard
// in Start sees to that.
void LevelEditorScene::WireMenu() {
    LevelMenuLayer& menu = *_levelMenuLayer;
    menu.OnUpdateCrystalBallCapacity.Add(
        Bind(this, [this](int capacity) { _levelPageLayer->UpdateCrystalBallCapacity(capacity); }));
    menu.OnSelectedTargetPointCfg.Add(Bind(this, &LevelEditorScene::OnSelectedTargetPointCfg));
    menu.OnSelectedGuideStepCfg.Add(Bind(this, [this](EditGuideStepCfg* step) {
        _guideStepCfg = step;
        const Ref<EditTilePageLayer>& board = _levelPageLayer->TilePageLayer();
        // A null step means that none is chosen, so both sets of marks must go; otherwise the last
        // step's tiles would stay marked.
        if (step) {
            board->UpdateGuideMaskTiles(step->MaskTiles);
            board->UpdateGuideTouchTiles(step->TouchTiles);
        } else {
            board->ClearGuideMaskTiles();
            board->ClearGuideTouchTiles();
        }
    }));
    // A switch of target-cell mode lets go of the element and the list edited so far.
    for (const char* path : {"ElementMenu/CrystalBallMenu/EditButton", "ElementMenu/PinataMenu/EditButton",
                             "ElementMenu/JuicerMenu/EditButton"}) {
        if (const Ref<Toggle> mode = menu.Node().Find<Toggle>("RightMenu/" + std::string(path))) {
            mode->OnValueChanged.Add(Bind(this, [this](bool) { ForgetTargetPoints(); }));
        }
    }
    if (const Ref<GameObject> indices = menu.Node().Find("RightMenu/ElementMenu/JuicerMenu/TargetPointMenu ")) {
        for (const Ref<Toggle>& index : indices->GetAllInChildren<Toggle>(Search::All)) {
            index->OnValueChanged.Add(Bind(this, [this](bool isOn) {
                // Moving from one index to another can report both the toggle going off and the
                // one going on; reacting to the second alone runs the change once.
                if (isOn) {
                    OnJuicerTargetPointIdxChange();
                }
            }));
        }
    }
    const std::pair<const char*, void (LevelEditorScene::*)()> conveyorButtons[] = {
        {"RightMenu/SpecialMenu/ConveyorMenu/Done", &LevelEditorScene::AddConveyorDone},
        {"RightMenu/SpecialMenu/ConveyorMenu/Cancel", &LevelEditorScene::AddConveyorCancel},
    };
    for (const auto& [path, action] : conveyorButtons) {
        if (const Ref<ZDButton> button = menu.Node().Find<ZDButton>(path)) {
            ButtonManager::AddListener(button, Bind(this, action));
        }
    }
    menu.OnSwitchMainMenuTag.Add(Bind(this, [this](LevelMenuTag::MainMenuTag tag) {
        LeaveEditModes();
        if (tag == LevelMenuTag::MainMenuTag::Guide) {
            _levelMenuLayer->ReloadGuideStepCfgButtons();
        }
    }));
    menu.OnSwitchElementType.Add(Bind(this, [this](ElementType type) {
        LeaveEditModes();
        if (type == ElementType::Jigsaw) {
            UpdateJigsawCounters();
        }
    }));
    // A switch of feature ends what the one before left half done, as a switch of tool or kind does: a belt still
    // being drawn, a selection and its target cells, the tutorial step's marks.
    menu.OnSwitchSpecialTag.Add(Bind(this, [this](LevelMenuTag::SpecialTag tag) {
        ClearEditing();
        if (tag == LevelMenuTag::SpecialTag::Jigsaw) {
            UpdateJigsawCounters();
        }
    }));
    // Assigned rather than added, because the menu needs a list back and so there is one supplier.
    // Kinds other than crystal ball and pinata get null, which the menu must expect.
    menu.OnCreateTargetPointCfg = Bind(this, [this]() -> TargetPointCfg* {
        switch (_levelMenuLayer->GetElementType()) {
            case ElementType::CrystalBall: return &_tilePageCfg->CreateCrystalBallTargetPointCfg();
            case ElementType::Pinata: return &_tilePageCfg->CreatePinataTargetPointCfg();
            default: return nullptr;
        }
    });
    menu.OnCopyTargetPointCfg = Bind(this, [this](TargetPointCfg* list) -> TargetPointCfg* {
        switch (_levelMenuLayer->GetElementType()) {
            case ElementType::CrystalBall: return &_tilePageCfg->CopyCrystalBallTargetPointCfg(*list);
            case ElementType::Pinata: return &_tilePageCfg->CopyPinataTargetPointCfg(*list);
            default: return nullptr;
        }
    });
    menu.OnDeleteTargetPointCfg.Add(Bind(this, [this](TargetPointCfg* list) {
        const int id = list->ID;
        switch (_levelMenuLayer->GetElementType()) {
            case ElementType::CrystalBall: _tilePageCfg->DeleteCrystalBallTargetPointCfg(id); break;
            case ElementType::Pinata: _tilePageCfg->DeletePinataTargetPointCfg(id); break;
            default: break;
        }
    }));
    menu.OnAddGuideStepCfg = Bind(this, [this]() -> EditGuideStepCfg* { return &_levelCfg->AddGuideStepCfg(); });
    menu.OnDeleteGuideStepCfg.Add(Bind(this, [this](EditGuideStepCfg* step) {
        // The pointer and the marks go before the step is deleted, or _guideStepCfg would point at
        // a removed step. Deleting a step other than the current one leaves the marks alone.
        if (step == _guideStepCfg) {
            _guideStepCfg = nullptr;
            _levelPageLayer->TilePageLayer()->ClearGuideMaskTiles();
            _levelPageLayer->TilePageLayer()->ClearGuideTouchTiles();
        }
        _levelCfg->DeleteGuideStepCfg(step->StepID);
    }));
    const std::pair<const char*, void (LevelEditorScene::*)()> shows[] = {
        {"BottomMenu/ShowCover", &LevelEditorScene::SetCoverShow},
        {"BottomMenu/ShowScarf", &LevelEditorScene::SetScarfShow},
        {"BottomMenu/ShowGravity", &LevelEditorScene::SetGravityShow},
    };
    for (const auto& [path, show] : shows) {
        if (const Ref<Toggle> toggle = menu.Node().Find<Toggle>(path)) {
            toggle->OnValueChanged.Add(Bind(this, [this, show](bool) { (this->*show)(); }));
        }
    }

    menu.OnOpenEffectAlert.Add(Bind(this, &LevelEditorScene::OpenEffectAlert));
}

// Shows the alert kept under this name or builds it below the menu's node. An unknown name, an
// empty recipe or a failed build gives null and stores nothing, so a later call tries again.
Ref<GameObject> LevelEditorScene::ShowEditAlert(const std::string& name) {
    if (const auto found = _alterAlertGos.find(name); found != _alterAlertGos.end() && found->second) {
        found->second->SetActive(true);
        return found->second;
    }
    const std::string& recipe = name == "SlotEditAlert"         ? _slotEditAlert
                                : name == "EffectTypeEditAlert" ? _effectTypeEditAlert
                                                                : std::string();
    if (recipe.empty()) {
        return nullptr;
    }
    const Ref<GameObject> alert = Instantiate(recipe, _levelMenuLayer->Node());
    if (alert) {
        alert->SetName(name);
        _alterAlertGos[name] = alert;
    }
    return alert;
}

Ref<SlotEditorAlert> LevelEditorScene::SlotEditAlert() {
    const Ref<GameObject> alert = ShowEditAlert("SlotEditAlert");
    return alert ? alert->Get<SlotEditorAlert>() : nullptr;
}

Ref<ElementEffectAlert> LevelEditorScene::EffectTypeEditAlert() {
    const Ref<GameObject> alert = ShowEditAlert("EffectTypeEditAlert");
    return alert ? alert->Get<ElementEffectAlert>() : nullptr;
}

Ref<InputNumAlert> LevelEditorScene::InputNumAlertGo() {
    // Built at the first call that finds a recipe, then reused; later calls merely show it again.
    // Callers must be ready for null when there is no recipe.
    if (!_inputNumAlertGo && !_inputNumAlertPrefab.empty()) {
        if ((_inputNumAlertGo = Instantiate(_inputNumAlertPrefab, _levelMenuLayer->Node()))) {
            _inputNumAlertGo->SetName("InputNumAlert");
        }
    }
    if (!_inputNumAlertGo) {
        return nullptr;
    }
    _inputNumAlertGo->SetActive(true);
    return _inputNumAlertGo->Get<InputNumAlert>();
}

void LevelEditorScene::UpdateJigsawCounters() {
    _levelMenuLayer->UpdateTotalJigsawPieces();
    _levelMenuLayer->UpdateElementJigsawPieces();
    _levelMenuLayer->UpdateCreateJigsawPieces();
    _levelMenuLayer->UpdateNeedJigsawPieces();
}

// Acts on tiles of type Enter alone; other cells and cells without a tile return before anything
// changes. The page is hidden only once the alert exists, since its dismissal is what brings the
// page back.
void LevelEditorScene::OpenTileGeneratorAlert(TilePos cell) {
    const std::shared_ptr<EditTileCfg> tile = _tilePageCfg->GetEditTileCfg(cell.Row, cell.Col);
    if (!tile || tile->Type != TileType::Enter) {
        return;
    }
    if (_tileGeneratorAlertPrefab.empty()) {
        return;
    }
    const Ref<TileGeneratorAlert> alert = Instantiate<TileGeneratorAlert>(_tileGeneratorAlertPrefab);
    if (!alert) {
        return;
    }
    alert->Init(_levelCfg, _tilePageCfg, tile);
    // Lets go of the finger that opened the alert: OnTouchMoved and OnTouchEnded return early
    // without a current touch, so the rest of the press edits nothing underneath.
    _currentTouch = nullptr;
    _levelPageLayer->Node().SetActive(false);
    alert->OnAlertWillDismiss.Add(Bind(this, [this](ZDAlertBase*) {
        _levelPageLayer->Node().SetActive(true);
        _levelPageLayer->UpdateAllTileEnter();
        UpdateJigsawCounters();
    }));
    alert->ShowInNode(_levelMenuLayer->Node());
}

void LevelEditorScene::SetSlotMachine(TilePos cell, Vec2 position, ElementType elementType) {
    switch (_levelMenuLayer->SlotMachineActionTag()) {
        case LevelMenuTag::ActionTag::Add: CreateNewElement(cell, position, elementType, ElementColor::None); break;
        case LevelMenuTag::ActionTag::Editer: OpenSlotEditAlert(cell); break;
        default: break;
    }
}

// Lets the designer choose the rule of the machine at this cell. Param1 holds the rule's id: it
// goes into the alert as the starting choice and is overwritten with the id that the dismissal
// reports.
void LevelEditorScene::OpenSlotEditAlert(TilePos cell) {
    const std::shared_ptr<EditElementCfg> element = _tilePageCfg->GetEditElementCfg(cell.Row, cell.Col);
    if (!element || element->Type != ElementType::SlotMachine) {
        return;
    }
    const Ref<EditElementNode> node = _levelPageLayer->TilePageLayer()->GetEditElementNodeAt(element->Key());
    const Ref<SlotEditorAlert> alert = node ? SlotEditAlert() : nullptr;
    if (!alert) {
        return;
    }
    // Shown already for another machine: that one takes its rule first, so that one listener waits at a time.
    alert->Node().SetActive(false);
    // Must follow the hiding: if this same machine was waiting, hiding the alert gave it its
    // listener back, and here it is taken off again while the alert is open.
    node->RemoveSlotMachineListener();
    alert->Node().SetActive(true);
    alert->Init(_tilePageCfg, element->Param1);
    // The shared pointer keeps the element's data alive while the alert is open; the node may be
    // gone by then, so it is tested before use.
    alert->OnDismissAlert.Add(Bind(this, [element, node](int id) {
        element->Param1 = id;
        if (node) {
            node->UpdateRule();
            node->AddSlotMachineListener();
        }
    }));
}

void LevelEditorScene::OpenEffectAlert() {
    const Ref<ElementEffectAlert> alert = EffectTypeEditAlert();
    if (!alert) {
        return;
    }
    alert->Node().SetActive(false);
    alert->Node().SetActive(true);
    alert->Init(_tilePageCfg, _levelMenuLayer->CurrentMagicHatRule());
    // The id goes to the menu and not to an element on the board: SetElement reads the menu's rule
    // when a hat is painted next.
    alert->OnDismissAlert.Add(Bind(this, [this](int id) {
        _levelMenuLayer->SetMagicHatRuleId(id);
        _levelMenuLayer->UpdateMagicHatGroupName();
    }));
}

}  // namespace LevelEditor
