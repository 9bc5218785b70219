#pragma once

#include <string>

namespace LevelEditor {

/// Tells the designer why an edit was refused, in the editor's own words.
void ShowError(std::string message);

}  // namespace LevelEditor
