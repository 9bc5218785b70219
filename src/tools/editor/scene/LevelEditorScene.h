#pragma once

#include <map>
#include <memory>

#include "framework/scenes/ZDSceneBase.h"
#include "framework/widgets/drawing/ZDLine.h"
#include "tools/editor/model/EditLevelCfg.h"
#include "tools/editor/scene/info/LevelInfoLayer.h"
#include "tools/editor/scene/menu/LevelMenuLayer.h"
#include "tools/editor/scene/panels/EditorOption.h"
#include "tools/editor/scene/panels/LevelPageLayer.h"
#include "tools/editor/scene/rules/ElementEffectAlert.h"
#include "tools/editor/scene/rules/SlotEditorAlert.h"
#include "tools/editor/scene/widgets/EditorWidgets.h"

namespace LevelEditor {

/// The level editor: the first page of one level, edited by touch through the menu's tool. It holds no edit rules:
/// the menu holds the tool, the page panel makes every edit, and the scene turns touches into calls on them and runs
/// the level-wide actions.
class LevelEditorScene final : public ZDSceneBase {
public:
    // Bound to the scene's buttons.
    void SetCoverShow() { _levelPageLayer->SetCoverShow(); }
    void SetScarfShow() { _levelPageLayer->SetScarfShow(); }
    void SetJigsawShow() { _levelPageLayer->SetJigsawShow(); }
    void SetGravityShow() { _levelPageLayer->SetGravityShow(); }
    void SetUsePrebooster_1() { _usePreBooster1 = !_usePreBooster1; }
    void SetUsePrebooster_2() { _usePreBooster2 = !_usePreBooster2; }
    void SetUsePrebooster_3() { _usePreBooster3 = !_usePreBooster3; }
    /// Opens the level's settings over the menu and the board, with the goal counts that the board now decides.
    void InfoAction();
    /// Closes them, back to the menu and the board.
    void CloseInfoAction();
    /// Drops the unsaved edits and goes back to the list, on this level's page.
    void BackAction();
    /// Saves the level and plays it in the real level scene, which comes back here when it ends.
    void PlayAction();
    /// The board back to its default, the tutorial cleared.
    void ResetAction();
    /// Remembers this level's number for a paste.
    void CopyAction();
    /// The copied level's saved file over this level's, then the level opened again.
    void PasteAction();
    /// Deletes the editor's copy, so that the shipped level (or a new one) opens again. The store reads the first set
    /// of shipped levels whichever set is named.
    void RevertAction(LevelGroupType levelGroupType);
    /// Another designer's copy of this level from the level server over this one, then the level opened again.
    void RevertServerAction(const std::string& name);
    /// The option panel again, after an action that left the editor where it was.
    void ShowOptions();
    /// Hands a level just saved to the level server under this designer's name.
    static void UpToLevelServer(int level, const std::string& levelJsonData);

    // Line gestures and whole-page covers. See LevelEditorScene.Lines.cpp.
    /// Starts a line at the cell, with its guide line.
    void CreateLineElement(TilePos cell);
    void UpdateAddPointLine(Vec2 start, Vec2 end);
    /// A chain of linked chocolates in a row, a column or an exact diagonal.
    void SetElementButtons(int row1, int col1, int row2, int col2);
    /// Shelves in a row or a column, joined with the shelves that they touch.
    void SetElementShelf(int row1, int col1, int row2, int col2);
    /// A new electric current of three cells or more, or one end of a current drawn further.
    void SetElectricCurrent(int row1, int col1, int row2, int col2);
    void AddAllCover();
    void ClearAllCover();

    // Portals, belts, gravity, walls, stashes, target cells and the tutorial's cells. See
    // LevelEditorScene.Features.cpp.
    /// By the portal menu: a line from the entrance to the exit, or the portals of the cell taken away.
    void SetTilePortal(TilePos cell);
    /// By the belt menu: the next corner of the belt being drawn, or the belt through the cell taken away.
    void SetConveyor(TilePos cell);
    /// The menu's gravity on the cell, or, when continuous, on each cell along the way it makes pieces fall.
    void SetTileGravity(TilePos cell);
    /// The wall of the menu's kind on the menu's side of the cell, or that side's wall taken away.
    void SetWall(TilePos cell);
    /// With an envelope chosen, one of the menu's shape picked up under the finger, to be laid where it lifts; with
    /// none, the envelope over the cell taken away.
    void SetTileStash(TilePos cell, Vec2 position);
    /// By the Tesla machine menu: a new machine picked up under the finger, the one there taken away, moved one place
    /// forward, or its number typed.
    void SetTeslaMachine(TilePos cell, Vec2 position);
    /// The cell into, or out of, the chosen tutorial step's uncovered cells.
    void SetGuideMaskTile(TilePos cell);
    /// The cell into, or out of, the cells that the chosen step asks the player to touch.
    void SetGuideTouchTile(TilePos cell);
    /// The rectangle from the line's start to the cell into the list of target cells being edited, or one cell out.
    void AddTargetPoints(TilePos addTilePointEnd, ElementType elementType);
    /// The belt being drawn onto the page, when it has two cells at least.
    void AddConveyorDone();
    void AddConveyorCancel();
    void SelectedElementCfg(std::shared_ptr<EditElementCfg> element);
    void UnselectedElementCfg();
    /// The list of target cells edited from now on, shown on the board and taken by the selected element.
    void OnSelectedTargetPointCfg(TargetPointCfg* targetPointCfg);
    /// The chosen list of the selected juicer.
    void OnJuicerTargetPointIdxChange();

    // Elements of more than one cell dragged onto the board. See LevelEditorScene.Drag.cpp.
    /// A new element of the kind, and of the colour where it has one, picked up at the finger (a point of the page
    /// panel); it follows the finger and is laid where the finger lifts. Nothing while one is dragged already.
    void CreateNewElement(TilePos cell, Vec2 position, ElementType elementType, ElementColor elementColor);
    /// The same for a Tesla machine, drawn with its numbers.
    void CreateEditNode(TilePos cell, Vec2 position, ElementType elementType, ElementColor elementColor);
    /// The rule panel of that name ("SlotEditAlert" or "EffectTypeEditAlert"), made under the menu on first use and
    /// shown again after; none for another name.
    Ref<GameObject> ShowEditAlert(const std::string& name);

    bool OnTouchBegan(const ZDTouchPtr& touch) override;
    void OnTouchMoved(const ZDTouchPtr& touch) override;
    void OnTouchEnded(const ZDTouchPtr& touch) override;
    void onTouchCancelled(const ZDTouchPtr& touch) override { OnTouchEnded(touch); }

    const std::shared_ptr<EditLevelCfg>& Level() const { return _levelCfg; }
    /// The number panel through which a feature's number is typed, made under the menu on first use and shown.
    Ref<InputNumAlert> InputNumAlertGo();
    /// The colour chooser, hidden.
    const Ref<ElementGoalAlert>& GetElementGoalAlert() const { return _elementGoalAlert; }
    /// The rules of the page's slot machines and magic hats, shown. See LevelEditorScene.Menu.cpp.
    Ref<SlotEditorAlert> SlotEditAlert();
    Ref<ElementEffectAlert> EffectTypeEditAlert();

    /// Sends the levels that the editor play-tests back to it when the level scene ends; parlow-tools sets it once.
    static void ReturnFromPlayTests();
    /// Where the batch pictures put a level's. See LevelEditorScene.Capture.cpp.
    static std::string SnapshotFile(int level);

protected:
    void Expose(Fields& fields) override;
    void AwakeWithData(const SceneParamPtr& param) override;
    void Start() override;
    void Update() override { UpdateInput(); }
    Routine ReleaseResources() override;

private:
    /// Edits the cell by the main menu's tool, once in a gesture.
    void DidTouch(TilePos cell, Vec2 position);
    /// The first edit of a touch on the board by a tool that does not paint cell by cell: a line started, an
    /// element picked up, a popup opened or the tool's other action at the cell; false for a tool that paints.
    bool TouchBegan(TilePos cell, Vec2 position);
    /// The dragged element, or envelope, laid where the finger lifted, and its picture gone.
    void DropDragged(Vec2 position);
    /// The top-left cell of a block of that size centred at a point of the page panel.
    static TilePos DropCell(Vec2 position, int width, int height);
    /// Puts a dragged picture at the finger, over everything on the board.
    void Hold(ZDNode& node, Vec2 position) const;
    /// Whether the element tool paints the cells that the finger passes, rather than drawing lines or target cells.
    bool PaintsElements() const;
    void SetTileType(TilePos cell);
    void SetElement(TilePos cell);
    void SetLock(TilePos cell);
    void SetCover(TilePos cell);
    void ClearEditing();
    // The menu's lists and the rule editors, in LevelEditorScene.Menu.cpp.
    /// Answers the menu's requests and finds the rule editors.
    void WireMenu();
    /// Leaves the target-point edit modes, as every switch of tool, kind or feature does.
    void LeaveEditModes();
    /// The menu's counts of jigsaw pieces, after they may have changed.
    void UpdateJigsawCounters();
    /// The rules of the entry tile at the cell, over the menu while the board hides.
    void OpenTileGeneratorAlert(TilePos cell);
    /// By the slot machine menu's action: a new machine picked up under the finger, or the rules of the one there.
    void SetSlotMachine(TilePos cell, Vec2 position, ElementType elementType);
    /// The rules of the slot machine at the cell; the one chosen last becomes the machine's.
    void OpenSlotEditAlert(TilePos cell);
    /// The magic hat rules; the one chosen last becomes the one that new hats get.
    void OpenEffectAlert();
    /// Pictures this level for the batch, and opens the next one a second later.
    void CaptureScreenshot();
    Routine WriteSnapshot(std::string path);
    void CaptureNextLevel();
    bool OnBoard(TilePos cell) const;
    /// Opens the number panel on the number of the element at the cell, when it takes one.
    void EditInputNumber(TilePos cell);
    /// Opens the number panel on the goal number of the curtain at the cell.
    void EditCurtainNumber(TilePos cell);
    void MoveAddPointLine(Vec2 worldPosition);
    /// A line from the cell for the tool's `Add`, its removal at the cell for `Delete`; takes the touch.
    bool LineOr(TilePos cell, LevelMenuTag::ActionTag tag, const std::function<void()>& remove);
    /// The line tools of the special menu; each takes the touch.
    bool TouchSpecialTool(TilePos cell);
    void EndLine(TilePos end);
    /// What the tool makes of a line from one cell to another on the board.
    void DrawLine(TilePos start, TilePos end);
    /// With the target-cell mode of the element's kind on: selects an element of the kind, or starts a line.
    bool TouchTargetPoints(TilePos cell, ElementType type);
    /// The page's list of target cells of a kind under an id, or none.
    TargetPointCfg* TargetPointList(ElementType type, int id) const;
    /// Drops the selection, the list and its marks, as a switch of target-cell mode does.
    void ForgetTargetPoints();
    /// A real tile under no scarf, belt or hay, where a chain may run.
    bool IsChainCell(TilePos cell) const;
    /// Downloads a designer's copy of a level into the level's editor file, when it is a level, and reopens the
    /// editor on it. `isServer` asks nothing.
    Routine GetFromServer(bool isServer, std::string name, int level);
    /// The jigsaw pieces on the board and from the entrances make up the pictures; else an alert says how not.
    bool JigsawsAddUp() const;

    std::shared_ptr<EditLevelCfg> _levelCfg;
    std::shared_ptr<EditTilePageCfg> _tilePageCfg;
    bool _isInited = false;
    Ref<LevelMenuLayer> _levelMenuLayer;
    Ref<LevelPageLayer> _levelPageLayer;
    Ref<GameObject> _levelInfoObject;
    Ref<EditorOption> _editorOption;
    Ref<LevelInfoLayer> _levelInfoLayer;
    /// The templates of the popups, set in the scene: the entry rules, the number panel and the two rule panels.
    std::string _tileGeneratorAlertPrefab;
    std::string _inputNumAlertPrefab;
    std::string _slotEditAlert;
    std::string _effectTypeEditAlert;
    Ref<GameObject> _inputNumAlertGo;
    /// The rule panels made so far, by name, kept for the scene's life.
    std::map<std::string, Ref<GameObject>, std::less<>> _alterAlertGos;
    Ref<ElementGoalAlert> _elementGoalAlert;
    ZDTouchPtr _currentTouch;
    /// Where the line being drawn starts, and its guide line.
    std::optional<TilePos> _addTilePointBegin;
    Ref<ZDLine> _addTileLine;
    std::map<int, TilePos> _touchTiles;
    /// The envelope and the element that follow the finger until it lifts.
    Ref<EditTileStashNode> _newTileStashNode;
    Ref<EditElementNode> _newElementNode;
    /// The crystal ball, pinata or juicer whose target cells are edited.
    std::shared_ptr<EditElementCfg> _selectedElementCfg;
    TargetPointCfg* _targetPointCfg = nullptr;
    /// The belt being drawn, corner by corner.
    std::shared_ptr<EditConveyorCfg> _newConveyorCfg;
    /// The tutorial step whose cells are edited.
    EditGuideStepCfg* _guideStepCfg = nullptr;
    bool _usePreBooster1 = false;
    bool _usePreBooster2 = false;
    bool _usePreBooster3 = false;
    bool _isPlaying = false;
    bool _isPasting = false;
};

}  // namespace LevelEditor
