#pragma once

#include <map>
#include <memory>

#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "tools/editor/model/EditTilePageCfg.h"
#include "tools/editor/scene/rules/OddsPanel.h"
#include "tools/editor/scene/rules/RuleController.h"

namespace LevelEditor {

/// The weight of one effect in a magic hat rule, and its share in per cent.
class EffectTypeOddsPanel final : public OddsPanel {
public:
    EffectType GetEffectType() const { return _effectType; }

    void Expose(Fields& fields) override;

private:
    EffectType _effectType = EffectType::Single;
};

/// The magic hat rules of a page: the effects a hat may yield, each drawn in proportion to its weight. Made once per
/// editor and shown again for each edit; hiding it hands the chosen rule's id to `OnDismissAlert`.
class ElementEffectAlert final : public ZDNode {
public:
    Event<int> OnDismissAlert;

    void Init(std::shared_ptr<EditTilePageCfg> tilePageCfg, int selectedID);

    void OnAddRule(int id);
    void OnDeleteRule(int id);
    void OnSelectRule(int id);
    void UpdateRule();
    void UpdateOddsTip();
    void UpdateOddsWeight(EffectType effectType, const std::string& str);

    const MagicHatRandCfg* SelectedRule() const;
    const std::map<EffectType, Ref<EffectTypeOddsPanel>>& Rows() const { return _rows; }

protected:
    void OnDisable() override;

private:
    void Wire();
    /// The rule of the id, else rule 0, made when the page has none.
    void Select(int id);

    std::map<EffectType, Ref<EffectTypeOddsPanel>> _rows;
    Ref<RuleController> _ruleController;
    std::shared_ptr<EditTilePageCfg> _tilePageCfg;
    std::optional<int> _selectedID;
};

}  // namespace LevelEditor
