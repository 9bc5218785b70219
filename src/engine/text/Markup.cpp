/*
 * Splits a UTF-8 source into UTF-16 text and a look for each unit. Parse walks the source from tag
 * to tag, keeping a stack of open looks whose last entry applies to the text that follows.
 * ApplyTag changes that stack, and whatever it refuses is copied as text.
 */
#include "engine/text/Markup.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000"},  {"white", "#FFF"},     {"red", "#F00"},       {"green", "#008000"}, {"blue", "#00F"},
    {"yellow", "#FF0"}, {"orange", "#FFA500"}, {"purple", "#800080"}, {"grey", "#808080"},  {"brown", "#A52A2A"},
};

std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The number must take up the whole text, so "12px" and an empty value are refused.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, code] : kNamedColors) {
        // A name is swapped for its code and then read like any other; codes begin with "#", so no
        // later name can match.
        value = value == name ? code : value;
    }
    if (!value.starts_with('#') || (value.size() != 4 && value.size() != 7 && value.size() != 9) ||
        !ParseNumber(value.substr(1), 16)) {
        return std::nullopt;
    }
    const size_t digits = value.size() == 4 ? 1 : 2;
    const auto channel = [&](size_t index) {
        // In "#F80" channel 1 is "8", or 8 / 15 = 0.53; in "#FFA500" it is "A5", or 165 / 255 =
        // 0.65.
        const uint32_t level = *ParseNumber(value.substr(1 + index * digits, digits), 16);
        return static_cast<float>(level) / (digits == 1 ? 15.f : 255.f);
    };
    return Color{channel(0), channel(1), channel(2), value.size() == 9 ? channel(3) : 1};
}

/// Opens or closes a look; false when this is no tag.
bool ApplyTag(std::string_view tag, std::vector<Markup::Look>& open) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
    if (value.size() > 1 && value.starts_with('"')) {
        value = value.substr(1, value.size() - 2);
    }
    if (const auto color = ParseColor(value); color && name == "color") {
        // The new look takes over the size in force, as a size tag does the colour, so nested tags
        // combine.
        open.push_back({color, open.back().size});
    } else if (const auto size = ParseNumber(value, 10); size && name == "size") {
        open.push_back({open.back().color, static_cast<float>(*size)});
    } else if (tag == "/color" || tag == "/size") {
        // Either closing tag drops the innermost look, whichever tag opened it. The first look
        // always stays, so `open.back()` is valid even after a stray closing tag.
        open.resize(std::max<size_t>(open.size() - 1, 1));
    } else {
        // These tags are taken out of the text but leave the look unchanged.
        return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    }
    return true;
}

}  // namespace

Markup Markup::Parse(std::string_view source, bool readTags) {
    Markup markup;
    std::vector<Look> open(1);
    while (!source.empty()) {
        const size_t close = readTags && source.starts_with('<') ? source.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && ApplyTag(source.substr(1, close - 1), open)) {
            source.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1 so that a refused "<" is consumed and the loop moves on. In "<3
        // <b>x" the tag "3 <b" is refused, "<3 " becomes text, and "<b>" is then read as a tag.
        const std::string_view plain = source.substr(0, source.find('<', 1));
        const auto units = icu::UnicodeString::fromUTF8({plain.data(), static_cast<int32_t>(plain.size())});
        markup.text.append(units.getBuffer(), units.length());
        // Only the units just added get the current look, which keeps both lists the same length.
        markup.looks.resize(markup.text.size(), open.back());
        source.remove_prefix(plain.size());
    }
    return markup;
}

}  // namespace Engine
