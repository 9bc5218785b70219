/*
 * Edits a slot machine rule by moving effects between its fixed and its random list. Both lists
 * have a container of buttons named alike, and a touch moves the effect in the rule, shows its
 * button on the other side and hides the touched one. `Init` wires the buttons and the rule strip
 * once, then takes the page, chooses a rule and lets `ShowTypes` set the buttons from it. The
 * strip's events add, delete or choose rules in the page directly, and hiding the alert reports
 * the chosen id and drops the dismissal listeners.
 */
#include "tools/editor/scene/rules/SlotEditorAlert.h"

#include "framework/widgets/buttons/ButtonManager.h"

namespace LevelEditor {
namespace {

// Ties an effect to its button's name. The name holds for both containers, so one table serves the
// lookups in either direction.
struct EffectButton {
    EffectType effect;
    const char* name;
};

// The columns have no button: a slot machine pays no column effect.
constexpr EffectButton kEffectButtons[] = {
    {EffectType::Single, "ElementTop"},
    {EffectType::Row, "ElementRow"},
    {EffectType::Bomb, "ElementBomb"},
    {EffectType::Rainbow, "ElementRainbow"},
};

void MoveEffect(std::vector<EffectType>& from, std::vector<EffectType>& to, EffectType effect) {
    if (const auto found = std::ranges::find(from, effect); found != from.end()) {
        from.erase(found);
    }
    // Added at the end, just as `SetBtnActive` puts the button last, so the buttons stand in the
    // order of the list.
    to.push_back(effect);
}

}  // namespace

std::string SlotEditorAlert::GetBtnNameByEffect(EffectType effectType) {
    const auto* const found = std::ranges::find(kEffectButtons, effectType, &EffectButton::effect);
    return found == std::end(kEffectButtons) ? "" : found->name;
}

EffectType SlotEditorAlert::GetEffectByName(std::string_view btnName) {
    // `btnName` is a string view, so names are compared by their text and not by address.
    const auto* const found = std::ranges::find(kEffectButtons, btnName, &EffectButton::name);
    return found == std::end(kEffectButtons) ? EffectType::Single : found->effect;
}

void SlotEditorAlert::SetBtnActive(const Ref<GameObject>& tf, std::string_view btnName) {
    // A missing container or button is passed over.
    if (const Ref<GameObject> button = tf ? tf->Find(btnName) : nullptr) {
        button->SetActive(true);
        button->SetAsLastSibling();
    }
}

void SlotEditorAlert::Wire() {
    // Each part is wired only while its reference is empty, so a later `Init` does not add the
    // listeners twice.
    if (!_fixedTypes) {
        _fixedTypes = Node().Child("Container/Odds/Types");
        WireButtons(_fixedTypes, &SlotEditorAlert::OnFixBtnClicked);
    }
    if (!_randTypes) {
        _randTypes = Node().Child("Container/Odds/RandTypes");
        WireButtons(_randTypes, &SlotEditorAlert::OnRandBtnClicked);
    }
    if (!_ruleController) {
        if (const Ref<ZDButton> close = Node().Find<ZDButton>("CloseButton")) {
            ButtonManager::AddListener(close, Bind(this, [this] { Node().SetActive(false); }));
        }
        _ruleController = Node().Child<RuleController>("RuleContainer");
        _ruleController->OnAddRule.Add(Bind(this, &SlotEditorAlert::OnAddRule));
        _ruleController->OnDeleteRule.Add(Bind(this, &SlotEditorAlert::OnDeleteRule));
        _ruleController->OnSelectRule.Add(Bind(this, &SlotEditorAlert::OnSelectRule));
    }
}

void SlotEditorAlert::WireButtons(const Ref<GameObject>& container,
                                  void (SlotEditorAlert::*clicked)(const std::string&)) {
    for (const Ref<GameObject>& child : container->Children()) {
        if (const Ref<ZDButton> button = child->Get<ZDButton>()) {
            const std::string name = child->Name();
            // The name and the child are captured by value, as the loop's variables are gone when
            // the button is touched. The handler only shows the button on the other side, so this
            // side is hidden here.
            ButtonManager::AddListener(button, Bind(this, [this, clicked, name, child] {
                                           (this->*clicked)(name);
                                           child->SetActive(false);
                                       }));
        }
    }
}

void SlotEditorAlert::Init(std::shared_ptr<EditTilePageCfg> tilePageCfg, int selectedID) {
    Wire();
    _tilePageCfg = std::move(tilePageCfg);
    // An empty page gets rule 0 before `Select` runs, as 0 is the id that `Select` falls back to.
    if (_tilePageCfg->SlotMachineCfgs.empty()) {
        _tilePageCfg->SlotMachineCfgs[0] = SlotMachineCfg::DefaultCfg(0);
    }
    Select(selectedID);
    std::vector<int> ids;
    for (const auto& [id, rule] : _tilePageCfg->SlotMachineCfgs) {
        ids.push_back(id);
    }
    _ruleController->Init(ids, selectedID);
    ShowTypes();
}

const SlotMachineCfg* SlotEditorAlert::SelectedRule() const {
    if (!_selectedID || !_tilePageCfg) {
        return nullptr;
    }
    const auto found = _tilePageCfg->SlotMachineCfgs.find(*_selectedID);
    return found == _tilePageCfg->SlotMachineCfgs.end() ? nullptr : &found->second;
}

void SlotEditorAlert::Select(int id) {
    const auto& rules = _tilePageCfg->SlotMachineCfgs;
    // With rules 0 and 3, asking for 7 chooses 0. If rule 0 is missing too, nothing is chosen and
    // the button handlers leave the rules alone.
    _selectedID = rules.contains(id) ? id : 0;
    if (!rules.contains(*_selectedID)) {
        _selectedID.reset();
    }
}

void SlotEditorAlert::ShowTypes() {
    const SlotMachineCfg* rule = SelectedRule();
    // Without a rule both lists are empty, which leaves every button hidden.
    for (const auto& [container, types] : {std::pair{_fixedTypes, rule ? rule->FixedTypes : std::vector<EffectType>{}},
                                           std::pair{_randTypes, rule ? rule->RandTypes : std::vector<EffectType>{}}}) {
        // Hiding is a pass of its own, since showing a button also reorders the children. A list
        // of `Bomb`, `Row` then puts those two last, in that order.
        for (const Ref<GameObject>& child : container->Children()) {
            child->SetActive(false);
        }
        for (const EffectType type : types) {
            SetBtnActive(container, GetBtnNameByEffect(type));
        }
    }
}

void SlotEditorAlert::OnFixBtnClicked(const std::string& btnName) {
    if (!_selectedID) {
        return;
    }
    SlotMachineCfg& rule = _tilePageCfg->SlotMachineCfgs[*_selectedID];
    MoveEffect(rule.FixedTypes, rule.RandTypes, GetEffectByName(btnName));
    SetBtnActive(_randTypes, btnName);
}

void SlotEditorAlert::OnRandBtnClicked(const std::string& btnName) {
    if (!_selectedID) {
        return;
    }
    SlotMachineCfg& rule = _tilePageCfg->SlotMachineCfgs[*_selectedID];
    MoveEffect(rule.RandTypes, rule.FixedTypes, GetEffectByName(btnName));
    SetBtnActive(_fixedTypes, btnName);
}

void SlotEditorAlert::OnAddRule(int id) {
    // Stored before `ShowTypes`, which reads the rule back through `_selectedID`.
    _tilePageCfg->SlotMachineCfgs[id] = SlotMachineCfg::DefaultCfg(id);
    _selectedID = id;
    ShowTypes();
}

void SlotEditorAlert::OnDeleteRule(int id) {
    // The chosen id is left as it is, because the strip runs `OnSelectRule` straight after and
    // that redraws the buttons.
    _tilePageCfg->RemoveSlotRule(id);
}

void SlotEditorAlert::OnSelectRule(int id) {
    Select(id);
    ShowTypes();
}

void SlotEditorAlert::OnDisable() {
    if (_selectedID) {
        // Runs before the reset and the clearing, which would otherwise take away the id and its
        // listeners.
        OnDismissAlert.Run(*_selectedID);
    }
    _selectedID.reset();
    OnDismissAlert.Clear();
}

}  // namespace LevelEditor
