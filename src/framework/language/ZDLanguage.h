#pragma once

#include <string>
#include <string_view>

namespace Zendal3D {

/// Saved by number.
enum class ZDLanguageType {
    None,
    English,
    SimpleChinese,
    TraditionalChinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Norwegian,
    Polish,
    Turkish,
    Ukrainian,
    Romanian,
    Bulgarian,
    Thai,
    Vietnamese,
    Indonesian,
    Hindi,
    Filipino
};

/// What the game knows of each language.
struct ZDLanguage {
    ZDLanguageType Type;
    std::string_view Name;
    /// Marks the language's files.
    std::string_view Code;
    std::string_view Font = "Fonts/PoetsenOne-Regular.ttf";
    float FontScale = 1;
    float LineScale = 1;

    static const ZDLanguage& Of(ZDLanguageType language);
    static std::string GetCode(ZDLanguageType language) { return std::string(Of(language).Code); }
    static std::string GetName(ZDLanguageType language) { return std::string(Of(language).Name); }

    /// The language of a locale such as "pt", "BR"; English for one that the game does not know.
    static ZDLanguageType FromLocale(std::string_view language, std::string_view country);
};

}  // namespace Zendal3D
