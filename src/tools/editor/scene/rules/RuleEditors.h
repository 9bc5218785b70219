#pragma once

namespace LevelEditor {

/// Makes the rule editors' components known to the templates.
void RegisterRuleEditors();

}  // namespace LevelEditor
