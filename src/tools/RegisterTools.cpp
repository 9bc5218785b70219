#include "tools/RegisterTools.h"

#include "tools/editor/scene/EditorScenes.h"
#include "tools/testscene/RegisterTestScene.h"

namespace Game {

void RegisterTools() {
    Tests::RegisterTestScene();
    LevelEditor::RegisterEditorScenes();
}

}  // namespace Game
