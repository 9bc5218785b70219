/*
 * Gives a rule's button its label, object name and toggle, with the plain forms kept for rule 0:
 * id 3 reads 规则3 and is named GeneratorButton3.
 */
#include "tools/editor/scene/rules/GeneratorButton.h"

namespace LevelEditor {

std::string GeneratorButton::Label(int generatorID) {
    return generatorID == kDefaultID ? "默认" : "规则" + std::to_string(generatorID);
}

std::string GeneratorButton::ObjectName(int generatorID) {
    return generatorID == kDefaultID ? "GeneratorButton" : "GeneratorButton" + std::to_string(generatorID);
}

void GeneratorButton::Init(int generatorID) {
    _generatorID = generatorID;
    if (const Ref<GameObject> title = Node().Find("Title")) {
        _title = title->GetOrAdd<ZDText>();
    }
    // `Toggle()` gives null until this has run.
    _toggle = Node().Get<Engine::Toggle>();
    if (_title) {
        _title->SetTextString(Label(generatorID));
    }
}

}  // namespace LevelEditor
