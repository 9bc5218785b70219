#pragma once

#include <vector>

#include "engine/ui/controls/DropDown.h"
#include "framework/language/ZDLanguage.h"

namespace Game::Tests {

/// The language drop-down of the test screens, the scene's and a panel's alike.
/// Applies the saved language, lists the supported ones in the language manager's order and selects the current one,
/// telling the drop-down's listeners when `notify` is set.
void FillLanguageDropDown(DropDown& dropDown, std::vector<ZDLanguageType>& supported, ZDLanguageType& current,
                          bool notify);

/// Makes the entry picked in the drop-down the game's language, saves it and tells the texts.
/// An entry past the list is ignored.
void ApplyPickedLanguage(const DropDown& dropDown, const std::vector<ZDLanguageType>& supported,
                         ZDLanguageType& current);

}  // namespace Game::Tests
