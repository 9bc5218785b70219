#pragma once

#include <string>
#include <string_view>

#include "framework/language/ZDLanguage.h"
#include "framework/language/ZDLocalizedString.h"

namespace Game::Tests {

/// One of the tools' own texts, from their string table "TestText", so that the type carries every character they show.
inline std::string TestText(std::string_view key) {
    return ZDLocalizedString::Localized(std::string("Test.") + std::string(key), "TestText/TestText.xml");
}

/// A text of the table with its `{0}`, `{1}` … filled in.
template <class... Values>
std::string TestText(std::string_view key, const Values&... values) {
    return Strings::Format(TestText(key), values...);
}

/// A language's Chinese name, as the tools label it.
inline std::string LanguageName(ZDLanguageType language) {
    constexpr auto kNames = 25;
    const int value = static_cast<int>(language);
    return value >= 1 && value <= kNames ? TestText("Language." + std::to_string(value)) : std::string();
}

}  // namespace Game::Tests
