/*
 * Takes the level handed to the scene, keeps its id, or -1 when there is none, and on the first
 * Start passes that id to the layer on the LevelListLayer child.
 */
#include "tools/editor/scene/list/LevelListScene.h"

#include "tools/editor/scene/EditorScenes.h"

namespace LevelEditor {

void LevelListScene::AwakeWithData(const SceneParamPtr& param) {
    _levelCfg = HandedLevel(param);
    _editLevelID = _levelCfg ? _levelCfg->LevelID : -1;
}

void LevelListScene::Start() {
    if (_started) {
        return;
    }
    _started = true;
    const Ref<GameObject> object = Node().Child("LevelListLayer");
    if (!object) {
        return;
    }
    _layer = object->GetOrAdd<LevelListLayer>();
    _layer->Init(_editLevelID);
}

}  // namespace LevelEditor
