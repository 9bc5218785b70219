#pragma once

#include <memory>

#include "tools/editor/model/EditTilePageCfg.h"
#include "tools/editor/scene/rules/RuleController.h"

namespace LevelEditor {

/// The slot machine rules of a page: a rule's fixed effects, paid in their order, and its random ones, shuffled. A
/// touch on an effect's button moves it to the other list, at its end. Made once per editor and shown again for each
/// machine; hiding it hands the chosen rule's id to `OnDismissAlert`.
class SlotEditorAlert final : public ZDNode {
public:
    Event<int> OnDismissAlert;

    void Init(std::shared_ptr<EditTilePageCfg> tilePageCfg, int selectedID);

    static std::string GetBtnNameByEffect(EffectType effectType);
    static EffectType GetEffectByName(std::string_view btnName);
    /// Shows the named child of the container at its end.
    static void SetBtnActive(const Ref<GameObject>& tf, std::string_view btnName);

    void OnAddRule(int id);
    void OnDeleteRule(int id);
    void OnSelectRule(int id);
    void OnFixBtnClicked(const std::string& btnName);
    void OnRandBtnClicked(const std::string& btnName);

    const SlotMachineCfg* SelectedRule() const;

protected:
    void OnDisable() override;

private:
    void Wire();
    void WireButtons(const Ref<GameObject>& container, void (SlotEditorAlert::*clicked)(const std::string&));
    void Select(int id);
    void ShowTypes();

    Ref<GameObject> _fixedTypes;
    Ref<GameObject> _randTypes;
    Ref<RuleController> _ruleController;
    std::shared_ptr<EditTilePageCfg> _tilePageCfg;
    /// The id of the rule shown, while there is one; the rule itself lives in the page.
    std::optional<int> _selectedID;
};

}  // namespace LevelEditor
