/*
 * Checks that the fonts of the supported languages can draw the texts of their tables and whatever
 * a player may type in a name. The characters are gathered into one set per language, shaped with
 * that language's font, and those that come back as the missing glyph are reported.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/text/TextShaper.h"
#include "framework/language/LocalizedConstant.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/language/ZDLocalizedFile.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {
using Zendal3D::ZDLanguageType;

/// What a player may type in a name, besides the letters of the texts: any ideograph or Hangul syllable, Thai, and
/// the Vietnamese letters with their marks.
std::u32string Typeable() {
    // These letters are scattered outside the blocks below, so they are listed singly.
    std::u32string text = U"ĂăÂâĐđÊêÔôƠơƯư";
    // Both ends of a block are included; the first alone adds 20976 characters. The Thai range is
    // split around code points that Unicode leaves unassigned.
    const std::pair<char32_t, char32_t> blocks[] = {{0x4E00, 0x9FEF}, {0xAC00, 0xD7A3}, {0x3041, 0x3096},
                                                    {0x30A1, 0x30FA}, {0x0E01, 0x0E3A}, {0x0E3F, 0x0E5B},
                                                    {0x1EA0, 0x1EF9}};
    for (const auto& [first, last] : blocks) {
        for (char32_t character = first; character <= last; ++character) {
            text += character;
        }
    }
    return text;
}

/// The characters of the text that no font of the language, nor any fallback, draws.
std::set<char32_t> Undrawn(Engine::TextShaper& shaper, const std::u32string& text, const std::string& font) {
    const std::string utf8 = Strings::ToUtf8(text);
    const Engine::Markup markup = Engine::Markup::Parse(utf8, false);
    std::set<char32_t> undrawn;
    for (const Engine::TextShaper::Item& item : shaper.Shape(markup, font)) {
        // Glyph 0 is the one a font shows for a character it lacks. The cluster leads back from
        // the glyph to its character in the parsed text.
        if (item.font && item.glyph.id == 0 && !item.isSpace) {
            undrawn.insert(markup.text[item.glyph.cluster]);
        }
    }
    return undrawn;
}

TEST(Type, EveryLanguageDrawsEveryCharacterOfItsTablesAndOfAName) {
    Driver game;
    game.Step(3);
    ASSERT_EQ(Zendal3D::ZDLanguageManager::Instance().SupportLanguages.size(), 17U);
    Engine::TextShaper shaper;
    const std::u32string typeable = Typeable();
    for (const ZDLanguageType language : Zendal3D::ZDLanguageManager::Instance().SupportLanguages) {
        const std::string suffix = Zendal3D::ZDLocalizedFile::GetSuffix(language) + ".xml";
        // A set keeps each character once, however many tables repeat it, so the shaper gets a
        // short text.
        std::set<char32_t> characters(typeable.begin(), typeable.end());
        for (const std::string& path : Catalogue::Paths()) {
            if (path.ends_with(suffix)) {
                const std::u32string text = Strings::ToUtf32(Catalogue::Load<DataAsset>(path)->Bytes);
                // Line breaks, tabs and other control characters below the space are left out,
                // since they need no glyph.
                std::ranges::copy_if(text, std::inserter(characters, characters.end()),
                                     [](char32_t character) { return character >= U' '; });
            }
        }
        const std::string font = Zendal3D::LocalizedConstant::GetLocalizedFont(language);
        const std::set<char32_t> undrawn = Undrawn(shaper, {characters.begin(), characters.end()}, font);
        EXPECT_TRUE(undrawn.empty()) << suffix << " lacks " << undrawn.size() << " characters, among them U+"
                                     << std::hex << int(undrawn.empty() ? 0 : *undrawn.begin());
    }
}

}  // namespace
}  // namespace Playtest
