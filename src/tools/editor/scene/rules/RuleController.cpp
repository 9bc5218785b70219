/*
 * Runs a strip of rule buttons of which one is current, and hands out the ids of new rules. `Init`
 * stores the ids and `Start` sets up the default button; whichever comes later builds the others
 * as its copies. Touches, additions and deletions update the buttons and `_currentID` first and
 * then run the events, so a listener sees the strip's new state. Hiding the strip destroys the
 * copies, and the next `Init` makes them again.
 */
#include "tools/editor/scene/rules/RuleController.h"

#include "framework/widgets/buttons/ButtonManager.h"

namespace LevelEditor {

void RuleController::Init(const std::vector<int>& gidList, int selectedID) {
    if (gidList.empty()) {
        return;
    }
    _currentID = selectedID;
    _gidList = gidList;
    // Before `Start` there is no default button to copy, so the ids wait and `Start` loads them.
    if (_started) {
        ReloadButtons();
    }
}

void RuleController::Start() {
    _started = true;
    _defaultButton = Node().Child<GeneratorButton>("MainMenu/GeneratorMenu/GeneratorButton");
    _defaultButton->Init(GeneratorButton::kDefaultID);
    Listen(_defaultButton);
    _buttons[GeneratorButton::kDefaultID] = _defaultButton;
    _defaultButton->Toggle()->SetIsOnWithoutNotify(false);
    ButtonManager::AddListener(Node().Child<ZDButton>("MainMenu/AddButton"),
                               Bind(this, &RuleController::OnAddGenerator));
    ButtonManager::AddListener(Node().Child<ZDButton>("MainMenu/DeleteButton"),
                               Bind(this, &RuleController::OnDeleteGenerator));
    ReloadButtons();
}

void RuleController::OnDisable() {
    if (!_defaultButton) {
        return;
    }
    for (const auto& [id, button] : _buttons) {
        // The default button is spared because `CreateButton` clones it.
        if (button != _defaultButton) {
            button->Node().Destroy();
        }
    }
    _buttons.clear();
    _buttons[GeneratorButton::kDefaultID] = _defaultButton;
    _defaultButton->Toggle()->SetIsOnWithoutNotify(false);
}

void RuleController::ReloadButtons() {
    if (_gidList.size() <= 1) {
        return;
    }
    for (const int id : _gidList) {
        if (id != GeneratorButton::kDefaultID) {
            CreateButton(id, false);
        }
    }
    Light(_currentID, true);
}

Ref<GeneratorButton> RuleController::CreateButton(int id, bool isNew) {
    const Ref<GameObject> copy = _defaultButton->Node().Clone(_defaultButton->Node().Parent());
    copy->SetName(GeneratorButton::ObjectName(id));
    const Ref<GeneratorButton> button = copy->Get<GeneratorButton>();
    button->Init(id);
    Listen(button);
    Light(_currentID, false);
    // A new id becomes the current one, and `OnAddGenerator` records it as the highest. A loaded
    // id only raises the highest.
    if (isNew) {
        _currentID = id;
    } else {
        _highestID = std::max(_highestID, id);
    }
    _buttons[id] = button;
    button->Toggle()->SetIsOnWithoutNotify(isNew);
    return button;
}

void RuleController::Listen(const Ref<GeneratorButton>& button) {
    const int id = button->GeneratorID();
    // Cleared first, so a toggle has one listener however often this runs for it.
    button->Toggle()->OnValueChanged.Clear();
    button->Toggle()->OnValueChanged.Add(Bind(this, [this, id](bool) { Touched(id); }));
}

void RuleController::Touched(int id) {
    // Touching the lit button would switch it off. It is lit again, and no event runs as the
    // choice is the same.
    if (id == _currentID) {
        Light(id, true);
        return;
    }
    Light(_currentID, false);
    _currentID = id;
    Light(id, true);
    OnSelectRule.Run(id);
}

void RuleController::Light(int id, bool isOn) {
    // Set without notifying, or the toggle's listener would call `Touched` again.
    if (const auto found = _buttons.find(id); found != _buttons.end() && found->second) {
        found->second->Toggle()->SetIsOnWithoutNotify(isOn);
    }
}

void RuleController::OnAddGenerator() {
    // Counts on from the highest id and does not fill gaps: with 0, 2 and 5 the next is 6.
    const int id = _highestID + 1;
    CreateButton(id, true);
    _highestID = id;
    OnAddRule.Run(id);
}

void RuleController::OnDeleteGenerator() {
    if (_currentID == GeneratorButton::kDefaultID) {
        Log::Warning("不能删除默认组!!!");
        return;
    }
    const int deleted = _currentID;
    if (const auto found = _buttons.find(deleted); found != _buttons.end()) {
        found->second->Node().Destroy();
        _buttons.erase(found);
    }
    // The map is sorted by id. From 0, 2, 5, deleting 5 makes 2 both the highest and the current
    // id, while deleting 2 selects 5, the next one up.
    if (deleted == _highestID) {
        _highestID = _buttons.empty() ? GeneratorButton::kDefaultID : _buttons.rbegin()->first;
        _currentID = _highestID;
    } else {
        const auto next = _buttons.upper_bound(deleted);
        _currentID = next != _buttons.end() ? next->first : GeneratorButton::kDefaultID;
    }
    Light(_currentID, true);
    // Deletion is told first, so that the owner has dropped the old rule by the time it is asked
    // to show the new choice.
    OnDeleteRule.Run(deleted);
    OnSelectRule.Run(_currentID);
}

}  // namespace LevelEditor
