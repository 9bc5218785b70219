/*
 * Registers the component types of the rule editors in a single call. A new component that their
 * templates use has to join this list, or the templates cannot create it.
 */
#include "tools/editor/scene/rules/RuleEditors.h"

#include "tools/editor/scene/rules/ElementEffectAlert.h"
#include "tools/editor/scene/rules/InitialElementAlert.h"
#include "tools/editor/scene/rules/SlotEditorAlert.h"
#include "tools/editor/scene/rules/TileGeneratorAlert.h"

namespace LevelEditor {

void RegisterRuleEditors() {
    RegisterComponents<GeneratorButton, RuleController, TileGeneratorAlert, NormalElementOddsPanel,
                       SpecialElementOddsPanel, InitialElementAlert, InitialElementNode, SlotEditorAlert,
                       ElementEffectAlert, EffectTypeOddsPanel>();
}

}  // namespace LevelEditor
