/*
 * Holds one fixed row for each language, with its name, file code, font and text scales, and finds
 * rows in two ways. Of goes from the enumeration to the row, and FromLocale goes from a device's
 * locale to the enumeration by comparing codes.
 */
#include "framework/language/ZDLanguage.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace Zendal3D {

namespace {

using enum ZDLanguageType;

// None must stay first, since Of falls back on the first row. Rows that stop after the code take
// the default font and scales of 1. Russian names its fields so that it can change the line scale
// and keep the default font.
constexpr ZDLanguage kLanguages[] = {
    {None, "None", ""},
    {English, "English", "En"},
    {SimpleChinese, "SimpleChinese", "Zh", "Fonts/SourceHanSansCN-Bold.otf", 0.95f, 0.95f},
    {TraditionalChinese, "TraditionalChinese", "Zht", "Fonts/GenJyuuGothic-Bold-Zht.ttf", 0.95f, 0.95f},
    {French, "French", "Fr"},
    {Italian, "Italian", "It"},
    {German, "German", "De"},
    {Spanish, "Spanish", "Es"},
    {Dutch, "Dutch", "Nl"},
    {.Type = Russian, .Name = "Russian", .Code = "Ru", .LineScale = 0.95f},
    {Korean, "Korean", "Ko", "Fonts/SourceHanSansKR-Bold.otf", 0.95f, 0.95f},
    {Japanese, "Japanese", "Ja", "Fonts/GenJyuuGothic-Bold-Ja.ttf", 0.95f, 0.95f},
    {Hungarian, "Hungarian", "Hu"},
    {Portuguese, "Portuguese", "Pt"},
    {Arabic, "Arabic", "Ar"},
    {Norwegian, "Norwegian", "No"},
    {Polish, "Polish", "Pl"},
    {Turkish, "Turkish", "Tr"},
    {Ukrainian, "Ukrainian", "Uk", "Fonts/GenJyuuGothic-Bold.ttf", 0.95f, 0.9f},
    {Romanian, "Romanian", "Ro"},
    {Bulgarian, "Bulgarian", "Bg"},
    {Thai, "Thai", "Th", "Fonts/Itim-Regular.otf", 1.2f, 0.95f},
    {Vietnamese, "Vietnamese", "Vi", "Fonts/GenJyuuGothic-Bold-Vi.ttf", 0.95f, 0.95f},
    {Indonesian, "Indonesian", "Id"},
    {Hindi, "Hindi", "Hi"},
    {Filipino, "Filipino", "Fil"},
};

}  // namespace

const ZDLanguage& ZDLanguage::Of(ZDLanguageType language) {
    const auto* found = std::ranges::find(kLanguages, language, &ZDLanguage::Type);
    // The rows are static, so the reference stays valid for the whole run.
    return found == std::end(kLanguages) ? kLanguages[0] : *found;
}

ZDLanguageType ZDLanguage::FromLocale(std::string_view language, std::string_view country) {
    // Chinese is settled before the loop, where "zh" would match the code "Zh" whatever the
    // country. "CN" and "SG" give the simplified script; "TW", or no country at all, gives the
    // traditional one.
    if (language == "zh") {
        return country == "CN" || country == "SG" ? SimpleChinese : TraditionalChinese;
    }
    // These are the two written forms of Norwegian; the table knows only "No".
    if (language == "nb" || language == "nn") {
        return Norwegian;
    }
    for (const ZDLanguage& known : kLanguages) {
        // Only the table's code is lowered, so the locale's language must come in lower case. The
        // country plays no part here.
        if (known.Type != None && Engine::Strings::ToLower(known.Code) == language) {
            return known.Type;
        }
    }
    return English;
}

}  // namespace Zendal3D
