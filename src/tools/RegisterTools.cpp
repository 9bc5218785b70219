#include "tools/RegisterTools.h"

#include "tools/testscene/RegisterTestScene.h"

namespace Game {

void RegisterTools() {
    Tests::RegisterTestScene();
}

}  // namespace Game
