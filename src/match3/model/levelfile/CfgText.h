#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match3/model/TilePos.h"

/// The compact texts inside a level file. Reading is lenient: what cannot be read takes its default.
namespace Game::CfgText {

/// One "key=value" item. `Extra` is what follows a second separator, if anything.
struct Entry {
    std::string_view Key;
    std::string_view Value;
    std::string_view Extra;
};

/// The pieces between separators, empty ones included, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The items of a text that hold a key and a value.
std::vector<Entry> Entries(std::string_view text, char itemSeparator, char keySeparator);

int Int(std::string_view text, int fallback = 0);
std::vector<int> Ints(std::string_view text, char separator = ',');
bool Bool(std::string_view text);
/// A JSON number, or a string that holds one.
int JsonInt(const JsonData& value, int fallback = 0);
/// The strings of a JSON array; other items are passed over.
std::vector<std::string> Texts(const JsonData& array);
JsonData ToJson(const std::vector<std::string>& texts);
/// Reads a list of cells, dropping those that no page can hold.
std::vector<TilePos> Cells(std::string_view text, char itemSeparator = '-', char rowSeparator = ',');
/// Reports a piece of a level file that had to be left out.
void ReportDropped(std::string_view what, std::string_view text);

/// Takes the number only when the enumeration defines it.
template <class Enum>
void ReadEnum(std::string_view text, Enum& field, int fallback = 0) {
    const auto value = static_cast<Enum>(Int(text, fallback));
    if (IsDefined(value)) {
        field = value;
    }
}

/// A list of enumeration values; an undefined number reads as the value 0.
template <class Enum>
std::vector<Enum> Enums(std::string_view text) {
    std::vector<Enum> values;
    for (const std::string_view piece : Split(text, ',')) {
        ReadEnum(piece, values.emplace_back());
    }
    return values;
}

/// Takes the number only when it lies between 0 and `highest`.
void ReadLevel(std::string_view text, int& field, int highest, int fallback = 0);

template <class Items, class Format>
std::string Join(const Items& items, char separator, Format format) {
    std::string text;
    for (const auto& item : items) {
        text += format(item);
        text += separator;
    }
    return text.substr(0, text.size() - 1);
}

template <class Numbers>
std::string JoinInts(const Numbers& numbers, char separator = ',') {
    return Join(numbers, separator, [](auto number) { return std::to_string(static_cast<int>(number)); });
}

std::string JoinCells(const std::vector<TilePos>& cells, char itemSeparator = '-', char rowSeparator = ',');

/// Puts a text of keyed items together.
class Writer {
public:
    Writer(char itemSeparator, char keySeparator) : _itemSeparator(itemSeparator), _keySeparator(keySeparator) {}

    /// Adds an item without a key.
    Writer& Add(std::string_view item);
    Writer& Add(std::string_view key, std::string_view value);

    template <class Number>
        requires std::is_integral_v<Number> || std::is_enum_v<Number>
    Writer& Add(std::string_view key, Number value) {
        return Add(key, std::to_string(static_cast<int>(value)));
    }

    template <class Value>
    Writer& AddIf(bool wanted, std::string_view key, const Value& value) {
        return wanted ? Add(key, value) : *this;
    }

    std::string Text() const { return _text; }

private:
    char _itemSeparator;
    char _keySeparator;
    bool _started = false;
    std::string _text;
};

}  // namespace Game::CfgText
