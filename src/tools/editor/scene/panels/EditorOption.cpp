/*
 * Routes each button click through Begin, which refuses further actions until Show or OnEnable
 * clears _actioning. Awake finds the controls by path, and one that is not found simply gets no
 * listener. What a revert or a download needs, the chosen set or the typed name, is read from the
 * controls before the panel hides, and the event is run after.
 */
#include "tools/editor/scene/panels/EditorOption.h"

#include "engine/app/PlayerPrefs.h"
#include "framework/widgets/buttons/ButtonManager.h"

namespace LevelEditor {

void EditorOption::Awake() {
    const std::pair<const char*, Event<>*> buttons[] = {
        {"List/ResetButton", &OnResetEvent}, {"List/CopyButton", &OnCopyEvent}, {"List/PasteButton", &OnPasteEvent}};
    for (const auto& [path, event] : buttons) {
        if (const Ref<ZDButton> button = Node().Find<ZDButton>(path)) {
            // The lambda copies the pointer, which targets a member event, so it still holds after
            // the local array is gone.
            ButtonManager::AddListener(button, Bind(this, [this, event] { Raise(*event); }));
        }
    }
    if (const Ref<ZDButton> revert = Node().Find<ZDButton>("List/RevertButton")) {
        if ((_levelDropdown = revert->Node().Find<DropDown>("Dropdown")) && _levelDropdown->Options().empty()) {
            _levelDropdown->AddOptions({"A", "B"});
        }
        ButtonManager::AddListener(revert, Bind(this, [this] {
                                       // Position 1 is B in the list filled above; any other
                                       // value, or no dropdown at all, means A.
                                       const bool second = _levelDropdown && _levelDropdown->Value() == 1;
                                       if (Begin()) {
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
    // The name is tested first: after Begin, an empty one would leave the panel hidden with no
    // event raised.
    if (name.empty() || !Begin()) {
        return;
    }
    PlayerPrefs::SetString(kOtherEditorName, name);
    OnRevertServerEvent.Run(name);
}

void EditorOption::Raise(Event<>& event) {
    if (Begin()) {
        event.Run();
    }
}

bool EditorOption::Begin() {
    if (_actioning) {
        return false;
    }
    // Hidden first, so that an action that stays in the editor can show it again.
    _actioning = true;
    Node().SetActive(false);
    return true;
}

void EditorOption::Show() {
    _actioning = false;
    Node().SetActive(true);
}

}  // namespace LevelEditor
