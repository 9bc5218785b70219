/*
 * Runs the editing of one level: sets up the menu and the board, turns touches into edits, and
 * saves, plays, copies, pastes and reverts the level. AwakeWithData picks the level and its first
 * page, and Start builds both layers and joins their events; until then touches are refused. A
 * press goes from OnTouchBegan through TouchBegan or DidTouch to the setter for the menu's current
 * tool, which hands the edit to the page layer. A play-test loads the game scene, so what is
 * needed to come back is kept in a static record outside the scene object.
 */
#include "tools/editor/scene/LevelEditorScene.h"

#include <algorithm>

#include "app/scenes/GameSceneManager.h"
#include "app/scenes/SceneParam.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/ports/Ports.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/platform/ZDSystemAlert.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/GameScene.h"
#include "tools/editor/model/EditLevelManager.h"
#include "tools/editor/scene/EditorScenes.h"
#include "tools/editor/scene/panels/EditorOption.h"

namespace LevelEditor {
namespace {

/// The editable level whose play-test is running, and the level that it plays.
struct PlayTest {
    std::shared_ptr<EditLevelCfg> edited;
    // Compared by pointer, so the hook answers to this very object and not to another copy of the
    // same level.
    std::shared_ptr<LevelCfg> played;
};

// Built at the first call and kept until the program ends, so it outlasts the editor scene, which
// is left when the game scene loads.
PlayTest& RunningPlayTest() {
    static PlayTest playTest;
    return playTest;
}

constexpr int kMinCrystalBallCapacity = 3;
/// The stored setting that holds the number of the level copied last.
constexpr const char* kCopyLevel = "CopyLevel";

}  // namespace

void LevelEditorScene::ReturnFromPlayTests() {
    // Captures nothing, so the hook stays usable after the scene that set it is gone. False tells
    // the caller that this level is not the running play-test.
    GameScene::LeaveToEditor = [](const std::shared_ptr<LevelCfg>& level) {
        PlayTest& playTest = RunningPlayTest();
        if (!level || level != playTest.played) {
            return false;
        }
        // The record is emptied before the editor opens, so a second call for the same level finds
        // no match and returns false.
        const std::shared_ptr<EditLevelCfg> edited = std::exchange(playTest.edited, nullptr);
        playTest.played = nullptr;
        EnterLevelEditor(edited);
        return true;
    };
}

void LevelEditorScene::Expose(Fields& fields) {
    ZDSceneBase::Expose(fields);
    fields("tileGeneratorAlert", _tileGeneratorAlertPrefab);
    fields("inputNumAlert", _inputNumAlertPrefab);
    fields("slotEditAlert", _slotEditAlert);
    fields("effectTypeEditAlert", _effectTypeEditAlert);
}

void LevelEditorScene::AwakeWithData(const SceneParamPtr& param) {
    _levelCfg = HandedLevel(param);
    if (!_levelCfg) {
        _levelCfg = EditLevelManager::Instance().GetLevelCfg(1);
    }
    // The editor edits the first page, which is the one a level starts on.
    if (!_levelCfg->EditTilePages().empty()) {
        _tilePageCfg = _levelCfg->EditTilePages().front();
    }
}

void LevelEditorScene::Start() {
    // A second call would add each listener again. Without a page _isInited stays false, so
    // OnTouchBegan refuses every touch.
    if (_isInited || !_tilePageCfg) {
        return;
    }
    _isInited = true;
    // The menu lies on the interface's canvas, the page on the board in the world.
    _levelMenuLayer = World::Find("LevelMenuLayer")->GetOrAdd<LevelMenuLayer>();
    // The two layers come first because the rest of the method, WireMenu included, uses them
    // untested; their nodes must be in the scene, while the buttons and panels looked up below may
    // be missing.
    _levelMenuLayer->Init(_levelCfg, _tilePageCfg);
    _levelPageLayer = Node().Child("Board/LevelPageLayer")->GetOrAdd<LevelPageLayer>();
    _levelPageLayer->Init(_levelCfg, _tilePageCfg);

    // Gravity arrows show when some tile falls otherwise than down.
    bool gravity = false;
    for (const TilePos cell : _tilePageCfg->Range) {
        const auto tile = _tilePageCfg->GetEditTileCfg(cell.Row, cell.Col);
        // One tile that points elsewhere is enough; missing tiles and those of type None do not
        // count, whatever their gravity.
        gravity = gravity || (tile && tile->Type != TileType::None && tile->Gravity != TileGravity::Down);
    }
    _levelMenuLayer->SetGravityShow(gravity);
    _levelPageLayer->SetGravityShow(gravity);

    // The largest capacity on the page sets the menu's value, with 3 as the floor: balls of 4 and
    // 6 give 6, a page without balls gives 3.
    int capacity = kMinCrystalBallCapacity;
    for (const auto& [key, element] : _tilePageCfg->EditElementCfgs()) {
        if (element->Type == ElementType::CrystalBall) {
            capacity = std::max(capacity, element->Capacity);
        }
    }
    _levelMenuLayer->SetCrystalBallCapacity(capacity);
    _levelMenuLayer->OnSwitchMainMenuTag.Add(Bind(this, [this](LevelMenuTag::MainMenuTag) { ClearEditing(); }));
    _levelMenuLayer->OnSwitchElementType.Add(Bind(this, [this](ElementType) { ClearEditing(); }));
    _levelMenuLayer->OnUpdateElementColor.Add(Bind(this, [this](const std::vector<ElementColor>& colors) {
        _levelPageLayer->UpdateElementColor(colors);
        _levelCfg->UpdateTileGeneratorCfgs(colors);
    }));

    const std::pair<const char*, void (LevelEditorScene::*)()> buttons[] = {
        {"TopUI/BackButton", &LevelEditorScene::BackAction},
        {"TopUI/PlayButton", &LevelEditorScene::PlayAction},
        {"TopUI/InfoButton", &LevelEditorScene::InfoAction},
        {"LevelInfoLayer/Container/CloseButton", &LevelEditorScene::CloseInfoAction},
    };
    for (const auto& [path, action] : buttons) {
        if (const Ref<GameObject> object = World::Find(path); object && object->Get<ZDButton>()) {
            ButtonManager::AddListener(object->Get<ZDButton>(), Bind(this, action));
        }
    }
    // The play-test's boosters: each check flips its own.
    const std::pair<const char*, void (LevelEditorScene::*)()> boosters[] = {
        {"TopUI/Prebooster_1", &LevelEditorScene::SetUsePrebooster_1},
        {"TopUI/Prebooster_2", &LevelEditorScene::SetUsePrebooster_2},
        {"TopUI/Prebooster_3", &LevelEditorScene::SetUsePrebooster_3},
    };
    for (const auto& [path, flip] : boosters) {
        if (const Ref<GameObject> object = World::Find(path); object && object->Get<Toggle>()) {
            object->Get<Toggle>()->OnValueChanged.Add(Bind(this, [this, flip](bool) { (this->*flip)(); }));
        }
    }
    // The cover menu's buttons, which lie hidden until the cover tool is chosen.
    for (const auto& [path, action] :
         {std::pair{"RightMenu/CoverMenu/AddAllCover", &LevelEditorScene::AddAllCover},
          std::pair{"RightMenu/CoverMenu/ClearAllCover", &LevelEditorScene::ClearAllCover}}) {
        if (const Ref<ZDButton> button = _levelMenuLayer->Node().Find<ZDButton>(path)) {
            ButtonManager::AddListener(button, Bind(this, action));
        }
    }
    if (const Ref<GameObject> option = World::Find("OptionPanel"); option && option->Get<EditorOption>()) {
        const Ref<EditorOption> panel = option->Get<EditorOption>();
        _editorOption = panel;
        panel->OnResetEvent.Add(Bind(this, &LevelEditorScene::ResetAction));
        panel->OnCopyEvent.Add(Bind(this, &LevelEditorScene::CopyAction));
        panel->OnPasteEvent.Add(Bind(this, &LevelEditorScene::PasteAction));
        panel->OnRevertEvent.Add(Bind(this, &LevelEditorScene::RevertAction));
        panel->OnRevertServerEvent.Add(Bind(this, &LevelEditorScene::RevertServerAction));
    }
    // The panels and popups that lie over the board start hidden.
    if ((_levelInfoObject = World::Find("LevelInfoLayer"))) {
        _levelInfoObject->SetActive(false);
    }
    if (const Ref<GameObject> alert = World::Find("ElementGoalAlert")) {
        _elementGoalAlert = alert->Get<ElementGoalAlert>();
        alert->SetActive(false);
    }
    WireMenu();
    // A batch of pictures runs without the designer's touch, so the capture comes last, when the
    // layers are filled and the extra marks are set.
    if (EditLevelManager::Instance().AutoCapture) {
        SetCoverShow();
        SetScarfShow();
        SetJigsawShow();
        CaptureScreenshot();
    }
}

Routine LevelEditorScene::ReleaseResources() {
    // There is nothing to release; co_return is what makes this a coroutine and so gives the
    // caller a Routine to wait on.
    co_return;
}

// Drops whatever is half done, for a switch of tool, the info panel or a reset. Each step must do
// no harm when its work was not begun, since callers do not ask first which one is running.
void LevelEditorScene::ClearEditing() {
    _touchTiles.clear();
    // A picture still held is dropped without being laid.
    if (const Ref<EditTileStashNode> node = std::exchange(_newTileStashNode, nullptr)) {
        node->Destory();
    }
    if (const Ref<EditElementNode> node = std::exchange(_newElementNode, nullptr)) {
        node->Destory();
    }
    ForgetTargetPoints();
    _levelPageLayer->TilePageLayer()->ClearGuideMaskTiles();
    _levelPageLayer->TilePageLayer()->ClearGuideTouchTiles();
    LeaveEditModes();
    AddConveyorCancel();
}

bool LevelEditorScene::OnBoard(TilePos cell) const {
    // Rows and columns count from 0: with 9 rows, row 8 is on the board and row 9 is not.
    return cell.Row >= 0 && cell.Row < _tilePageCfg->EditTileRowNum && cell.Col >= 0 &&
           cell.Col < _tilePageCfg->EditTileColNum;
}

// Starts a press. True means the touch was taken; false leaves it, as on a cell off the board, and
// then neither the current touch nor the touched cells change.
bool LevelEditorScene::OnTouchBegan(const ZDTouchPtr& touch) {
    // The board takes no edits while the level's settings lie over it.
    if (!_isInited || !_levelPageLayer->Node().IsActive()) {
        return false;
    }
    const Vec2 position = _levelPageLayer->LocalAt(Vec2(touch->Location()));
    const TilePos cell = TilePos::GetTilePos(position, LevelPageLayer::kContentSize);
    if (!OnBoard(cell)) {
        return false;
    }
    // Set before any tool runs, because opening a generator's alert clears it again; set
    // afterwards it could revive that touch beneath the alert.
    _currentTouch = touch;
    _touchTiles.clear();
    // A tool that takes the press itself skips the painting of the pressed cell. That cell is then
    // not entered by DidTouch, so a later move within it still gets there.
    if (TouchBegan(cell, position)) {
        return true;
    }
    DidTouch(cell, position);
    return true;
}

void LevelEditorScene::OnTouchMoved(const ZDTouchPtr& touch) {
    if (!_currentTouch || !_currentTouch->IsSameTouch(touch)) {
        return;
    }
    const Vec2 position = _levelPageLayer->LocalAt(Vec2(touch->Location()));
    const TilePos cell = TilePos::GetTilePos(position, LevelPageLayer::kContentSize);
    // Off the board the finger drags nothing along: what it holds waits at the edge.
    if (!OnBoard(cell)) {
        return;
    }
    if (_newElementNode) {
        _newElementNode->SetPosition2D(position);
    }
    if (_newTileStashNode) {
        _newTileStashNode->SetPosition2D(position);
    }
    // While a line is drawn the move extends it and must not paint as well. The line takes the
    // touch's own location, not the page position worked out above.
    if (_addTilePointBegin) {
        MoveAddPointLine(Vec2(touch->Location()));
        return;
    }
    DidTouch(cell, position);
}

void LevelEditorScene::OnTouchEnded(const ZDTouchPtr& touch) {
    if (!_currentTouch || !_currentTouch->IsSameTouch(touch)) {
        return;
    }
    _currentTouch = nullptr;
    _touchTiles.clear();
    // Where the finger lifts, also off the board: the page refuses a block that would not lie on it.
    const Vec2 position = _levelPageLayer->LocalAt(Vec2(touch->Location()));
    DropDragged(position);
    if (_addTilePointBegin) {
        EndLine(TilePos::GetTilePos(position, LevelPageLayer::kContentSize));
    }
}

void LevelEditorScene::DidTouch(TilePos cell, Vec2 position) {
    // A finger moving within a cell reports it many times, and emplace fails for a key already
    // there. Dragging from A to B and back to A thus edits A once per press.
    if (!_touchTiles.emplace(cell.Key(), cell).second) {
        return;
    }
    switch (_levelMenuLayer->GetMainMenuTag()) {
        case LevelMenuTag::MainMenuTag::Tile: SetTileType(cell); break;
        case LevelMenuTag::MainMenuTag::Element:
            if (PaintsElements()) {
                SetElement(cell);
            }
            break;
        case LevelMenuTag::MainMenuTag::Lock: SetLock(cell); break;
        case LevelMenuTag::MainMenuTag::Envelope: SetTileStash(cell, position); break;
        case LevelMenuTag::MainMenuTag::Cover: SetCover(cell); break;
        case LevelMenuTag::MainMenuTag::Wall: SetWall(cell); break;
        default: break;
    }
}

// Tells whether a drag may lay the chosen element on each cell it crosses. Three kinds are never
// painted this way, and three others stop being painted while their target cells are being picked,
// or the picking would cover the cells with elements.
bool LevelEditorScene::PaintsElements() const {
    const LevelMenuLayer& menu = *_levelMenuLayer;
    switch (menu.GetElementType()) {
        case ElementType::Chocolate:
        case ElementType::Shelf:
        case ElementType::ElectricCurrent: return false;
        case ElementType::CrystalBall: return !menu.EditCrystalBall();
        case ElementType::Pinata: return !menu.EditPinata();
        case ElementType::Juicer: return !menu.EditJuicer();
        default: return true;
    }
}

void LevelEditorScene::SetTileType(TilePos cell) {
    switch (_levelMenuLayer->GetTileTag()) {
        case LevelMenuTag::TileTag::None: _levelPageLayer->SetTileType(cell, TileType::None); break;
        case LevelMenuTag::TileTag::Enter: _levelPageLayer->SetTileType(cell, TileType::Enter); break;
        case LevelMenuTag::TileTag::Exit: _levelPageLayer->SetTileType(cell, TileType::Exit); break;
        case LevelMenuTag::TileTag::Normal: _levelPageLayer->SetTileType(cell, TileType::Normal); break;
        case LevelMenuTag::TileTag::Protected: _levelPageLayer->SetTileProtected(cell); break;
        default: break;
    }
}

// Lays the chosen kind with the settings read from the menu at this moment, so a change there
// affects later cells and not those already laid. Kinds without a case are ignored.
void LevelEditorScene::SetElement(TilePos cell) {
    const LevelMenuLayer& menu = *_levelMenuLayer;
    const ElementType type = menu.GetElementType();
    switch (type) {
        case ElementType::RingBox_1: _levelPageLayer->SetElement(cell, type, menu.RingBoxLevel_1()); break;
        case ElementType::RingBox_2: _levelPageLayer->SetElement(cell, type, menu.RingBoxLevel_2()); break;
        case ElementType::CrystalBall:
            _levelPageLayer->SetElementCrystalBall(cell, type, menu.CrystalBallColor(), menu.CrystalBallCapacity());
            break;
        case ElementType::ColoredBox:
            _levelPageLayer->SetElementColoredBox(cell, type, menu.ColoredBoxLevel(), menu.ColoredBoxColor());
            break;
        case ElementType::FireTruck: _levelPageLayer->SetElementFireTruck(cell, type, menu.FireTruckDirection()); break;
        case ElementType::CatHouse:
            // In edit mode the touch works on the cat house at the cell; otherwise it lays one of
            // the chosen level.
            if (menu.EditCatHouse()) {
                _levelPageLayer->EditElementCatHouse(cell);
            } else {
                _levelPageLayer->SetElementCatHouse(cell, menu.CatHouseLevel());
            }
            break;
        case ElementType::Flower: _levelPageLayer->SetElementFlower(cell, type, menu.FlowerElementColor()); break;
        case ElementType::CarpetRoll:
            _levelPageLayer->SetElementCarpetRoll(cell, type, menu.CarpetRollLevel(), menu.CarpetRollDirection());
            break;
        case ElementType::Pinata: _levelPageLayer->SetElement(cell, type, menu.PinataLevel()); break;
        case ElementType::Candle:
            _levelPageLayer->SetElementCandle(cell, type, menu.CandleLevel(), menu.CandleColor());
            break;
        case ElementType::Jigsaw:
            _levelPageLayer->SetElement(cell, type, menu.JigsawLevel());
            UpdateJigsawCounters();
            break;
        case ElementType::None: _levelPageLayer->SetElementNone(cell); break;
        case ElementType::Normal: _levelPageLayer->SetElementColor(cell, _levelMenuLayer->NormalElementColor()); break;
        case ElementType::Effect: _levelPageLayer->SetEffectType(cell, _levelMenuLayer->GetEffectType()); break;
        case ElementType::Box: _levelPageLayer->SetElement(cell, type, _levelMenuLayer->BoxLevel()); break;
        case ElementType::Statue: _levelPageLayer->SetElement(cell, type, _levelMenuLayer->StatueLevel()); break;
        case ElementType::Piggy: _levelPageLayer->SetElement(cell, type, _levelMenuLayer->PiggyLevel()); break;
        case ElementType::Croissant: _levelPageLayer->SetElement(cell, type, _levelMenuLayer->CroissantLevel()); break;
        case ElementType::MagicHat:
            _levelPageLayer->SetElementMagicHat(cell, _levelMenuLayer->MagicHatEffectType(),
                                                _levelMenuLayer->CurrentMagicHatRule());
            break;
        case ElementType::Speaker:
        case ElementType::Bear:
        case ElementType::GoldCoin:
        case ElementType::Coin:
        case ElementType::Cup:
        case ElementType::CookieTube:
        case ElementType::RecordBox:
        case ElementType::Octopus: _levelPageLayer->SetElement(cell, type, ElementLevel::Lv1); break;
        case ElementType::Fireworks:
        case ElementType::Vase:
        case ElementType::CandyBox:
        case ElementType::Hydrangea:
        case ElementType::TeslaBall: _levelPageLayer->SetElement(cell, type, ElementLevel::Lv2); break;
        case ElementType::GemBox: _levelPageLayer->SetElement(cell, type, ElementLevel::Lv3); break;
        case ElementType::Walnut: _levelPageLayer->SetElement(cell, type, ElementLevel::Lv4); break;
        default: break;
    }
}

void LevelEditorScene::SetLock(TilePos cell) {
    const LockType lock = _levelMenuLayer->GetLockType();
    // No lock must go with no level, so the menu is asked for a level only when a lock is chosen.
    _levelPageLayer->SetLock(cell, lock, lock == LockType::None ? LockLevel::None : _levelMenuLayer->LockLevelOf(lock));
}

void LevelEditorScene::SetCover(TilePos cell) {
    const TileCoverType cover = _levelMenuLayer->GetCoverType();
    Log::Info("SetCover: {0}", EnumName(cover));
    switch (cover) {
        // A cell has a tile cover and a top cover, set by separate calls. Erasing has to clear
        // both, while the other cases set one: Grass goes to the tile cover, Ice to the top cover.
        case TileCoverType::None:
            _levelPageLayer->SetTileCover(cell, TileCoverType::None, TileCoverLevel::None);
            _levelPageLayer->SetTopCover(cell.Row, cell.Col, TileCoverType::None, TileCoverLevel::None);
            break;
        case TileCoverType::Petal:
        case TileCoverType::Grass:
            _levelPageLayer->SetTileCover(cell, cover, _levelMenuLayer->CoverLevelOf(cover));
            break;
        case TileCoverType::Carpet:
        case TileCoverType::Jam: _levelPageLayer->SetTileCover(cell, cover, TileCoverLevel::Lv1); break;
        case TileCoverType::Ice:
        case TileCoverType::Wall:
            _levelPageLayer->SetTopCover(cell.Row, cell.Col, cover, _levelMenuLayer->CoverLevelOf(cover));
            break;
        default: break;
    }
}

void LevelEditorScene::InfoAction() {
    if (!_levelInfoObject) {
        return;
    }
    if (!_levelInfoLayer) {
        _levelInfoLayer = _levelInfoObject->GetOrAdd<LevelInfoLayer>();
        _levelInfoLayer->Init(_levelCfg);
    }
    ClearEditing();
    _levelInfoLayer->Node().SetActive(true);
    _levelMenuLayer->Node().SetActive(false);
    // An inactive page also makes OnTouchBegan refuse touches, so no new press edits the board
    // beneath the panel.
    _levelPageLayer->Node().SetActive(false);
    _levelInfoLayer->UpdateLevelGoals();
}

void LevelEditorScene::CloseInfoAction() {
    if (_levelInfoLayer) {
        _levelInfoLayer->Node().SetActive(false);
    }
    _levelMenuLayer->Node().SetActive(true);
    _levelPageLayer->Node().SetActive(true);
    // The colours may have changed: the generators' odds, the menus and the board follow them.
    for (const auto& [id, generator] : _tilePageCfg->EditTileGeneratorCfgs()) {
        generator->UpdateNormalElementOdds(_levelCfg->ElementColors);
    }
    // The board is not called from here: the listener that Start put on OnUpdateElementColor is
    // what passes new colours on to it.
    _levelMenuLayer->UpdateElementColor(_levelCfg->ElementColors);
}

void LevelEditorScene::BackAction() {
    EditLevelManager& store = EditLevelManager::Instance();
    // Back ends a batch of pictures, which would otherwise go on from the next level the designer opens.
    store.AutoCapture = false;
    // Nothing is saved on this way out. The level is fetched anew after the reload, so the list
    // gets the store's copy and not the one edited here.
    store.ReloadLevelCfg(_levelCfg->LevelID);
    EnterLevelList(store.GetLevelCfg(_levelCfg->LevelID));
}

// Checks the jigsaws, saves, and starts the game on the level as it was stored. A failed check or
// save leaves the editor open, and _isPlaying keeps a second call from starting another run
// meanwhile.
void LevelEditorScene::PlayAction() {
    if (_isPlaying || !JigsawsAddUp()) {
        return;
    }
    _isPlaying = true;
    EditLevelManager& store = EditLevelManager::Instance();
    if (!store.SaveLevelCfg(_levelCfg, &LevelEditorScene::UpToLevelServer)) {
        _isPlaying = false;
        return;
    }
    store.ReloadLevelCfg(_levelCfg->LevelID);
    // Read back after the save, so the test plays the stored level; the same object is reopened in
    // the editor afterwards.
    const std::shared_ptr<EditLevelCfg> saved = store.GetLevelCfg(_levelCfg->LevelID);
    auto gameData = std::make_shared<GameData>(saved->CreatePlayLevelCfg());
    gameData->IsPlayTest = true;
    const std::pair<bool, PropID> boosters[] = {
        {_usePreBooster1, PropID::Bomb}, {_usePreBooster2, PropID::RowCol}, {_usePreBooster3, PropID::Rainbow}};
    for (const auto& [chosen, prop] : boosters) {
        if (chosen) {
            gameData->PreProps.push_back(PreProp{.PropId = prop});
        }
    }
    // Recorded before the scene changes, because the LeaveToEditor hook needs it. The second value
    // must be the pointer that gameData itself holds, or the hook would not recognise the level.
    RunningPlayTest() = {saved, gameData->GetLevelCfg()};
    GameSceneManager::LoadScene(SceneParamPuzzle(gameData));
    _isPlaying = false;
}

// Compares the pieces needed with those placed on the page plus those its entrances create. With
// 10 needed, 6 and 4 pass, 6 and 5 are too many, 6 and 3 too few; with 0 needed any piece is a
// fault, while 0 and 0 pass.
bool LevelEditorScene::JigsawsAddUp() const {
    const int needed = _tilePageCfg->GetTotalJigsawPieces();
    const int placed = _tilePageCfg->GetElementJigsawPieces() + _tilePageCfg->GetCreateJigsawPieces();
    const char* fault = nullptr;
    if (needed > 0 && placed > needed) {
        fault = "棋盘拼图块和入口拼图块总数大于所需拼图块!!!";
    } else if (needed > 0 && placed < needed) {
        fault = "棋盘拼图块和入口拼图块总数小于所需拼图块!!!";
    } else if (needed <= 0 && placed > 0) {
        fault = "拼图数量为0，但是配置了棋盘拼图块或入口拼图块!!!";
    }
    if (fault) {
        ZDSystemAlert::ShowAlert("拼图配置错误", fault, "确定");
    }
    return fault == nullptr;
}

void LevelEditorScene::ResetAction() {
    // The data is reset before the menu and the board are, so both are refreshed from the level in
    // its new state.
    _levelCfg->Reset();
    ClearEditing();
    _levelMenuLayer->ReloadGuideStepCfgButtons();
    _levelPageLayer->Reset();
    UpdateJigsawCounters();
    // The editor stays on the level, with the tool and the checks chosen so far.
    ShowOptions();
}

void LevelEditorScene::CopyAction() {
    // Stores the level's number and not its content, so a paste takes the source file as it is
    // then, without edits not yet saved.
    PlayerPrefs::SetInt(kCopyLevel, _levelCfg->LevelID);
    ShowOptions();
}

void LevelEditorScene::ShowOptions() {
    if (_editorOption) {
        _editorOption->Show();
    }
}

void LevelEditorScene::PasteAction() {
    const int source = PlayerPrefs::GetInt(kCopyLevel);
    // GetInt gives 0 when nothing was stored, so 0 stands for no copied level.
    if (source == 0 || _isPasting) {
        ShowOptions();
        return;
    }
    _isPasting = true;
    EditLevelManager& store = EditLevelManager::Instance();
    const std::optional<std::string> text = Ports::Files().Read(store.GetEditLevelCfgFile(source));
    // Without a readable source the || stops before Replace, so this level's file keeps its
    // content.
    if (!text || !Ports::Files().Replace(store.GetEditLevelCfgFile(_levelCfg->LevelID), *text)) {
        _isPasting = false;
        ShowOptions();
        return;
    }
    store.ReloadLevelCfg(_levelCfg->LevelID);
    _isPasting = false;
    EnterLevelEditor(store.GetLevelCfg(_levelCfg->LevelID));
}

void LevelEditorScene::RevertAction(LevelGroupType) {
    EditLevelManager& store = EditLevelManager::Instance();
    // Deletes the level's editable file, saved edits included. Edits not yet saved go too, since
    // the editor reopens on the reloaded level.
    Ports::Files().Remove(store.GetEditLevelCfgFile(_levelCfg->LevelID));
    store.ReloadLevelCfg(_levelCfg->LevelID);
    EnterLevelEditor(store.GetLevelCfg(_levelCfg->LevelID));
}

}  // namespace LevelEditor
