/*
 * Gives the editor's menus their small controls: a number panel that passes on valid numbers as
 * they are typed, a choice of one colour, and buttons that show the number of a config item. The
 * panel and the colour choice wire their controls in `Awake`; the item buttons are filled by
 * `Init` and point at configs that they do not own.
 */
#include "tools/editor/scene/widgets/EditorWidgets.h"

#include "framework/util/ZDString.h"
#include "framework/widgets/buttons/ButtonManager.h"

namespace LevelEditor {

void InputNumAlert::Expose(Fields& fields) {
    ZDNode::Expose(fields);
    fields("inputText", _inputText);
}

void InputNumAlert::Awake() {
    // Without an exposed field, an input field among the children is used.
    if (!_inputText) {
        _inputText = Node().GetInChildren<InputField>(Search::All);
    }
    if (_inputText) {
        _inputText->OnValueChanged.Add(Bind(this, &InputNumAlert::NumChanged));
    }
    // The number is kept as it is typed; closing only puts the panel away.
    if (const Ref<ZDButton> close = Node().Find<ZDButton>("CloseButton")) {
        ButtonManager::AddListener(close, Bind(this, [this] { Node().SetActive(false); }));
    }
}

void InputNumAlert::Init(int num) {
    if (_inputText) {
        _inputText->SetText(ZDString::ToString(num));
    }
}

// Clearing first is what keeps a single listener.
void InputNumAlert::SetListener(Action<int> listener) {
    OnNumChanged.Clear();
    OnNumChanged.Add(std::move(listener));
}

// Typing "12" tells 1 and then 12. Empty text reads as 0 and is not told, so the last valid number
// stands.
void InputNumAlert::NumChanged(const std::string& text) {
    const int num = ZDString::IntValue(text, 0);
    if (num >= 1) {
        OnNumChanged.Run(num);
    }
}

void ElementGoalAlert::Awake() {
    _container = Node().Child("Container");
    toggles.clear();
    if (const Ref<GameObject> types = _container ? _container->Child("ElementColorOdds/Types") : nullptr) {
        for (const Ref<GameObject>& child : types->Children()) {
            const Ref<ToggleColor> toggle = child->Get<ToggleColor>();
            // Children without a colour toggle are left out, so the other methods can use the list
            // unchecked.
            if (!toggle || !toggle->GetToggle()) {
                continue;
            }
            toggles.push_back(toggle);
            const ElementColor color = toggle->Color();
            toggle->GetToggle()->OnValueChanged.Add(Bind(this, [this, color](bool isOn) { Toggled(color, isOn); }));
        }
    }
    SelectedColor = ElementColor::Red;
    UpdateItem();
}

// Sets the toggles without notifying, as `Toggled` calls this and would otherwise be entered
// again.
void ElementGoalAlert::UpdateItem() {
    for (const Ref<ToggleColor>& toggle : toggles) {
        toggle->GetToggle()->SetIsOnWithoutNotify(toggle->Color() == SelectedColor);
    }
}

void ElementGoalAlert::Toggled(ElementColor color, bool isOn) {
    if (!isOn) {
        // One colour is always chosen: turning the chosen one off leaves it on.
        UpdateItem();
        return;
    }
    Log::Info("toggleColor: {0} | {1}", EnumName(color), isOn);
    // The new colour is stored first, because `UpdateItem` turns off whatever differs from it.
    if (color != SelectedColor) {
        SelectedColor = color;
        UpdateItem();
    }
}

// Null when there is no "Title" child; the search is then repeated on the next call.
ZDText* EditorTextButton::Title() {
    if (!_title) {
        if (const Ref<GameObject> title = Node().Child("Title")) {
            _title = title->GetOrAdd<ZDText>();
        }
    }
    return _title.Get();
}

Engine::Toggle* EditorTextButton::Toggle() {
    if (!_toggle) {
        _toggle = Node().Get<Engine::Toggle>();
    }
    return _toggle.Get();
}

// Keeps the pointer, not a copy, so the step must outlive its use here; `Reload` reads it again.
void EditGuideStepCfgButton::Init(EditGuideStepCfg* guideStepCfg) {
    GuideStepCfg = guideStepCfg;
    Reload();
}

void EditGuideStepCfgButton::Reload() {
    if (GuideStepCfg && Title()) {
        Title()->SetTextString(ZDString::ToString(GuideStepCfg->StepID));
    }
}

// The config is likewise only pointed to; null leaves the title unchanged.
void TargetPointCfgButton::Init(Game::TargetPointCfg* targetPointCfg) {
    TargetPointCfg = targetPointCfg;
    if (TargetPointCfg && Title()) {
        Title()->SetTextString(ZDString::ToString(TargetPointCfg->ID));
    }
}

}  // namespace LevelEditor
