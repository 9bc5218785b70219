#include "engine/core/Strings.h"
#include "framework/language/ZDLocalizedTextFile.h"
#include "fuzz/FuzzTargets.h"

namespace Game::Fuzz {

namespace {

constexpr std::string_view kKey = "Play";

}  // namespace

/// A string table of a language, as a translator's tool or a damaged catalogue may leave it. Reading it never fails
/// the game, a document that is no table leaves what the last one gave, and its texts go through the formatter and
/// the cutting of labels as a screen puts them, placeholders and broken characters included.
Finding StringTable(std::string_view bytes) {
    ZDLocalizedTextFile table("Fuzz");
    if (!table.Parse(bytes)) {
        return std::nullopt;
    }
    const std::string text = table.GetString(kKey);
    const std::string shown = Strings::Format(text, 7, 2.5f, "Anna");
    const int units = Strings::Utf16Length(shown);
    for (const int cut : {0, units / 2, units}) {
        if (Strings::Utf16Length(Strings::Utf16Prefix(shown, cut)) > cut) {
            return "a label cut to " + std::to_string(cut) + " units is longer: " + shown;
        }
    }
    if (table.Parse("<no-table>") && table.GetString(kKey) != text) {
        return "an element that is no string table replaced the entries";
    }
    if (table.Parse("") || table.GetString(kKey) != text) {
        return "an empty document was read as a string table";
    }
    return std::nullopt;
}

}  // namespace Game::Fuzz
