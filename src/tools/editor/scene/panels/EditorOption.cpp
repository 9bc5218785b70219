#include "tools/editor/scene/panels/EditorOption.h"

#include "engine/app/PlayerPrefs.h"
#include "framework/widgets/buttons/ButtonManager.h"

namespace LevelEditor {

void EditorOption::Awake() {
    const std::pair<const char*, Event<>*> buttons[] = {
        {"List/ResetButton", &OnResetEvent}, {"List/CopyButton", &OnCopyEvent}, {"List/PasteButton", &OnPasteEvent}};
    for (const auto& [path, event] : buttons) {
        if (const Ref<ZDButton> button = Node().Find<ZDButton>(path)) {
            ButtonManager::AddListener(button, Bind(this, [this, event] { Raise(*event); }));
        }
    }
    if (const Ref<ZDButton> revert = Node().Find<ZDButton>("List/RevertButton")) {
        if ((_levelDropdown = revert->Node().Find<DropDown>("Dropdown")) && _levelDropdown->Options().empty()) {
            _levelDropdown->AddOptions({"A", "B"});
        }
        ButtonManager::AddListener(revert, Bind(this, [this] {
                                       if (!_actioning) {
                                           _actioning = true;
                                           const bool second = _levelDropdown && _levelDropdown->Value() == 1;
                                           OnRevertEvent.Run(second ? LevelGroupType::B : LevelGroupType::A);
                                       }
                                   }));
    }
    if (const Ref<GameObject> server = Node().Find("List/RevertServerButton")) {
        if ((_editorName = server->Find<InputField>("InputField"))) {
            _editorName->SetText(PlayerPrefs::GetString(kOtherEditorName));
        }
        if (const Ref<ZDButton> button = server->Get<ZDButton>()) {
            ButtonManager::AddListener(button, Bind(this, &EditorOption::RevertFromServer));
        }
    }
}

void EditorOption::RevertFromServer() {
    const std::string name = _editorName ? _editorName->GetText() : "";
    if (name.empty() || _actioning) {
        return;
    }
    _actioning = true;
    PlayerPrefs::SetString(kOtherEditorName, name);
    OnRevertServerEvent.Run(name);
    Node().SetActive(false);
}

void EditorOption::Raise(Event<>& event) {
    if (_actioning) {
        return;
    }
    _actioning = true;
    event.Run();
}

}  // namespace LevelEditor
