/*
 * Registers the developer scenes and the editor scenes, then installs the in-process level server
 * for loopback requests.
 */
#include "tools/RegisterTools.h"

#include "tools/LevelServerStandIn.h"
#include "tools/editor/scene/EditorScenes.h"
#include "tools/testscene/RegisterTestScene.h"

namespace Game {

void RegisterTools() {
    Tests::RegisterTestScene();
    LevelEditor::RegisterEditorScenes();
    LevelServerStandIn::Install();
}

}  // namespace Game
