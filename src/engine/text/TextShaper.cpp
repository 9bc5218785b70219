/*
 * Picks a font for each character, shapes every run of one font as a whole and marks where
 * clusters and words start. Shape asks FontFor for the fonts, and FontFor goes through Load, which
 * opens each file once. The items point to fonts that the shaper owns, so they must not outlive
 * it.
 */
#include "engine/text/TextShaper.h"

#include <unicode/uchar.h>

#include "engine/catalogue/Catalogue.h"
#include "engine/text/LineBreaker.h"

namespace Engine {

TextShaper::TextShaper() : _breaker(std::make_unique<LineBreaker>()) {
    if (const auto file = Catalogue::TryLoad<DataAsset>("Fonts/fonts.json")) {
        _index = JsonData::Parse(file->Bytes).value_or(nullptr);
    }
}

// Defined here because the header only declares LineBreaker, and its unique_ptr needs the whole
// type to delete it.
TextShaper::~TextShaper() = default;

std::vector<TextShaper::Item> TextShaper::Shape(const Markup& markup, std::string_view font) {
    const std::u16string& text = markup.text;
    std::vector<Font*> fonts;
    for (size_t next = 0; next < text.size();) {
        UChar32 character = 0;
        U16_NEXT(text, next, text.size(), character);
        // U16_NEXT has already moved `next` past the character, so the resize gives a surrogate
        // pair two equal entries and `fonts` stays in step with the code units. Control characters
        // get no font and make no glyph; of them, only a newline leaves an item.
        fonts.resize(next, u_charType(character) == U_CONTROL_CHAR ? nullptr : FontFor(character, font));
    }

    const std::vector<bool> starts = _breaker->FindStarts(text);
    std::vector<Item> items;
    for (size_t begin = 0, end = 1; begin < text.size(); begin = end++) {
        if (text[begin] == u'\n') {
            items.emplace_back();
        }
        if (!fonts[begin]) {
            continue;
        }
        while (end < text.size() && fonts[end] == fonts[begin]) {
            ++end;
        }
        // No cluster has this index, so the first glyph of a run counts as a new cluster. Later
        // glyphs of the same cluster start neither a cluster nor a word.
        size_t previous = text.size();
        for (const Font::ShapedGlyph& glyph : fonts[begin]->Shape(text, begin, end)) {
            const bool isFirst = std::exchange(previous, glyph.cluster) != glyph.cluster;
            items.push_back({fonts[begin], glyph, markup.looks[glyph.cluster], u_isWhitespace(text[glyph.cluster]) != 0,
                             isFirst, isFirst && starts[glyph.cluster]});
        }
    }
    return items;
}

float TextShaper::CapHeight(std::string_view font) {
    const Font* found = FontFor(U'H', font);
    return found ? found->CapHeight() : 0;
}

Font* TextShaper::Load(std::string_view key) {
    if (const JsonData* face = _index["faces"].Find(key)) {
        key = (*face)["file"].AsString();
    }
    auto found = _fonts.find(key);
    if (found == _fonts.end()) {
        const auto file = Catalogue::TryLoad<DataAsset>(key);
        // A file that fails to load is stored as null, so it is not tried again for every
        // character.
        found = _fonts.emplace(key, file ? Font::Open(file->Bytes) : nullptr).first;
    }
    return found->second.get();
}

Font* TextShaper::FontFor(char32_t character, std::string_view preferred) {
    const std::string& standard = _index["default"].AsString();
    for (const std::string_view key : {preferred, std::string_view(standard)}) {
        if (Font* font = Load(key); font && font->Has(character)) {
            return font;
        }
    }
    for (const JsonData& key : _index["fallback"].AsArray()) {
        if (Font* font = Load(key.AsString()); font && font->Has(character)) {
            return font;
        }
    }
    // No font has the character, so the default one draws it. This is null if that font did not
    // load, and Shape then skips the character.
    return Load(standard);
}

}  // namespace Engine
