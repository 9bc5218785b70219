/*
 * Moves between the level list and the level editor, and registers the components that the
 * editor's scenes use. Both Enter functions wrap the level in an EditLevelParam and pass it to the
 * scene manager; a scene gets it back from its parameter through HandedLevel. The level is shared
 * rather than copied, so both scenes work on the same object.
 */
#include "tools/editor/scene/EditorScenes.h"

#include "tools/editor/build/BuildEditor.h"
#include "tools/editor/scene/LevelEditorScene.h"
#include "tools/editor/scene/info/LevelInfoLayer.h"
#include "tools/editor/scene/list/LevelListScene.h"
#include "tools/editor/scene/panels/EditorOption.h"
#include "tools/editor/scene/rules/RuleEditors.h"
#include "tools/editor/scene/widgets/EditorWidgets.h"
#include "tools/editor/view/EditElementNode.h"

namespace LevelEditor {

std::shared_ptr<EditLevelCfg> HandedLevel(const SceneParamPtr& param) {
    // The cast gives null both for a missing parameter and for one of another type, so a scene
    // opened without a level needs no special case here.
    const auto* handed = dynamic_cast<const EditLevelParam*>(param.get());
    return handed ? handed->Level : nullptr;
}

void EnterLevelList(std::shared_ptr<EditLevelCfg> level) {
    // A null level is still wrapped in a parameter; HandedLevel then returns null, just as it does
    // without one.
    ZDSceneManager::LoadScene(kLevelListScene, std::make_shared<EditLevelParam>(std::move(level)));
}

void EnterLevelEditor(std::shared_ptr<EditLevelCfg> level) {
    ZDSceneManager::LoadScene(kLevelEditorScene, std::make_shared<EditLevelParam>(std::move(level)));
}

void RegisterEditorScenes() {
    RegisterComponents<LevelListScene, LevelListLayer, LevelListToogle, LevelListTableLayer, LevelListItemButton>();
    RegisterComponents<LevelEditorScene, LevelMenuLayer, BaseUIPanel, LevelPageLayer, EditorOption>();
    RegisterComponents<BuildEditor, ChoiceRoomView, ChoiceSceneBtn, EditorBuildView, EditorBuildPosItem>();
    RegisterComponents<LevelInfoLayer, EditGoalNode, InputNumAlert, ElementGoalAlert, EditGuideStepCfgButton,
                       TargetPointCfgButton, EditElementCandyBarNode>();
    RegisterComponents<ToggleActionTag, ToggleBackground, ToggleColor, ToggleDirectionType, ToggleEffect,
                       ToggleElementLevel, ToggleElementType, ToggleEnvelopeType, ToggleGeneratorType, ToggleGoalType,
                       ToggleHideType>();
    RegisterComponents<ToggleLevelDifficulty, ToggleLockLevel, ToggleLockType, ToggleMainMenu, ToggleSpecialTag,
                       ToggleTileCoverLevel, ToggleTileCoverType, ToggleTileGravity, ToggleTileTag, ToggleTileType,
                       ToggleTileWallType>();
    RegisterRuleEditors();
    LevelEditorScene::ReturnFromPlayTests();
}

}  // namespace LevelEditor
