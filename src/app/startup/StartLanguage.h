#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/language/ZDLanguage.h"
#include "framework/language/ZDLocalizedTextFile.h"

namespace Game {

/// The languages that the game offers, in the order of its settings.
const std::vector<ZDLanguageType>& OfferedLanguages();

/// The language that a start plays in: the player's choice, else the system's, where the game offers it; else English.
ZDLanguageType StartLanguage(ZDLanguageType chosen, ZDLanguageType system);

/// The player's choice in the saves of a data folder, read from its files as a start reads them, without the game
/// (to say why it cannot start there): `None` where they cannot be read or hold no choice.
ZDLanguageType ChosenLanguageIn(const std::string& folder, std::string_view saveKey);

/// The game's default string table in a language, read from the catalogue as the game reads it: the English one where
/// the language has none.
ZDLocalizedTextFile DefaultTextsIn(ZDLanguageType language);

}  // namespace Game
