#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonData.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace Engine {

class LineBreaker;

/// Turns a text into glyphs, each from the first font that has its character, and finds where lines may break.
/// Fonts are read from the catalogue when they are first needed.
class TextShaper {
public:
    struct Item {
        /// None for the end of a line.
        Font* font = nullptr;
        Font::ShapedGlyph glyph{};
        Markup::Look look;
        bool isSpace = false;
        bool startsCluster = false;
        bool startsWord = false;
    };

    TextShaper();
    ~TextShaper();

    std::vector<Item> Shape(const Markup& markup, std::string_view font);
    /// The height of a capital in ems, which lines are centred by.
    float CapHeight(std::string_view font);

private:
    Font* Load(std::string_view key);
    Font* FontFor(char32_t character, std::string_view preferred);

    /// The default font, the fallbacks in order, and the file that stands for each font key.
    JsonData _index;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> _fonts;
    std::unique_ptr<LineBreaker> _breaker;
};

}  // namespace Engine
