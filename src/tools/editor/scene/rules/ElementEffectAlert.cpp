/*
 * Edits the effect weights of one magic hat rule at a time and shows each weight's share of the
 * total. `Init` wires the rows and the rule strip, takes the page, chooses a rule and fills the
 * rows. A change in a row's text goes through `UpdateOddsWeight` into the chosen rule and then to
 * `UpdateOddsTip`, while the strip's events change `_selectedID` and redraw. The page's rules are
 * edited in place, and `SelectedRule` is looked up afresh for each step. Hiding the alert clears
 * the dismissal listeners, so they must be added again for each showing.
 */
#include "tools/editor/scene/rules/ElementEffectAlert.h"

#include "framework/util/ZDString.h"
#include "framework/widgets/buttons/ButtonManager.h"

namespace LevelEditor {
namespace {

constexpr int kPercent = 100;

}  // namespace

void EffectTypeOddsPanel::Expose(Fields& fields) {
    ZDNode::Expose(fields);
    fields("effectType", _effectType);
}

void ElementEffectAlert::Wire() {
    // Rows outlive a showing. The guard keeps a second `Init` from adding a second listener to
    // each field.
    if (_rows.empty()) {
        const std::vector<Ref<EffectTypeOddsPanel>> rows =
            Node().Child("Container/Odds")->GetAllInChildren<EffectTypeOddsPanel>(Search::Active);
        Log::Info("InitAlert {0}", rows.size());
        for (const Ref<EffectTypeOddsPanel>& row : rows) {
            const EffectType effect = row->GetEffectType();
            _rows[effect] = row;
            // Every change of the text counts, a keystroke or the panel's own.
            row->OddsInputField()->OnValueChanged.Add(
                Bind(this, [this, effect](const std::string& text) { UpdateOddsWeight(effect, text); }));
        }
    }
    if (!_ruleController) {
        if (const Ref<ZDButton> close = Node().Find<ZDButton>("CloseButton")) {
            ButtonManager::AddListener(close, Bind(this, [this] { Node().SetActive(false); }));
        }
        _ruleController = Node().Child<RuleController>("RuleContainer");
        _ruleController->OnAddRule.Add(Bind(this, &ElementEffectAlert::OnAddRule));
        _ruleController->OnDeleteRule.Add(Bind(this, &ElementEffectAlert::OnDeleteRule));
        _ruleController->OnSelectRule.Add(Bind(this, &ElementEffectAlert::OnSelectRule));
    }
}

void ElementEffectAlert::Init(std::shared_ptr<EditTilePageCfg> tilePageCfg, int selectedID) {
    Wire();
    _tilePageCfg = std::move(tilePageCfg);
    Select(selectedID);
    _ruleController->Init(_tilePageCfg->MagicHatRules.GetKeyList(), selectedID);
    UpdateRule();
    UpdateOddsTip();
}

void ElementEffectAlert::Select(int id) {
    // The id is read back from the rule returned, not copied from the argument, so that after a
    // fallback `SelectedRule` looks up the rule really in use.
    _selectedID = _tilePageCfg->MagicHatRules.GetRuleCfg(id).GeneratorID;
}

const MagicHatRandCfg* ElementEffectAlert::SelectedRule() const {
    // The id can name a rule that is gone: between `OnDeleteRule` and the `OnSelectRule` that
    // follows it, `_selectedID` still holds the deleted one.
    if (!_selectedID || !_tilePageCfg || !_tilePageCfg->MagicHatRules.AllCfgs.contains(*_selectedID)) {
        return nullptr;
    }
    return &_tilePageCfg->MagicHatRules.AllCfgs.at(*_selectedID);
}

void ElementEffectAlert::UpdateRule() {
    const MagicHatRandCfg* rule = SelectedRule();
    if (!rule) {
        Log::Info("UpdateRule null");
        return;
    }
    // The two lists are parallel, entry by entry. If their lengths differ the rows keep their old
    // text.
    if (rule->RandTypes.size() != rule->WeightTypes.size()) {
        Log::Info("UpdateRule !=");
        return;
    }
    // Copied first: a row's field that changes stores its value into this rule at once.
    const MagicHatRandCfg shown = *rule;
    for (size_t index = 0; index < shown.RandTypes.size(); ++index) {
        if (const auto row = _rows.find(shown.RandTypes[index]); row != _rows.end()) {
            row->second->UpdateOdds(shown.WeightTypes[index]);
        }
    }
}

void ElementEffectAlert::UpdateOddsWeight(EffectType effectType, const std::string& str) {
    if (!SelectedRule()) {
        return;
    }
    // `SelectedRule` has just found this entry, so `at` cannot throw; it is fetched again because
    // that pointer is const.
    MagicHatRandCfg& rule = _tilePageCfg->MagicHatRules.AllCfgs.at(*_selectedID);
    const int weight = ZDString::IntValue(str, 0);
    for (size_t index = 0; index < rule.RandTypes.size() && index < rule.WeightTypes.size(); ++index) {
        // The loop does not stop at the first match, so an effect listed twice gets the weight in
        // both places.
        if (rule.RandTypes[index] == effectType) {
            rule.WeightTypes[index] = weight;
        }
    }
    // One weight changes the total, and with it the share of every other effect.
    UpdateOddsTip();
}

void ElementEffectAlert::UpdateOddsTip() {
    const MagicHatRandCfg* rule = SelectedRule();
    if (!rule) {
        return;
    }
    // Shares are whole numbers rounded down: weights 1, 1 and 1 give a total of 3 and 100 / 3 = 33
    // each, so the shown shares may add up to less than 100.
    int total = 0;
    for (const int weight : rule->WeightTypes) {
        total += weight;
    }
    for (size_t index = 0; index < rule->RandTypes.size() && index < rule->WeightTypes.size(); ++index) {
        const auto row = _rows.find(rule->RandTypes[index]);
        if (row == _rows.end()) {
            continue;
        }
        // A rule whose weights are all 0 draws nothing: every share reads 0.
        const int share = total > 0 ? rule->WeightTypes[index] * kPercent / total : 0;
        if (Text* tip = row->second->OddsTip()) {
            tip->SetText(Strings::Format("{0}%", share));
        }
    }
}

void ElementEffectAlert::OnAddRule(int id) {
    // The rule must be in the page before its id is chosen, or the two updates would find nothing
    // to show.
    _tilePageCfg->MagicHatRules.AddRule(MagicHatRandCfg::DefaultCfg(id));
    _selectedID = id;
    UpdateRule();
    UpdateOddsTip();
}

void ElementEffectAlert::OnDeleteRule(int id) {
    if (_tilePageCfg->MagicHatRules.AllCfgs.contains(id)) {
        _tilePageCfg->MagicHatRules.RemvoeRule(id);
    }
}

void ElementEffectAlert::OnSelectRule(int id) {
    Select(id);
    UpdateRule();
    UpdateOddsTip();
}

void ElementEffectAlert::OnDisable() {
    if (_selectedID) {
        // The id is reported before it is reset. With no id left, `SelectedRule` gives null until
        // the next `Init`.
        OnDismissAlert.Run(*_selectedID);
    }
    _selectedID.reset();
    OnDismissAlert.Clear();
}

}  // namespace LevelEditor
