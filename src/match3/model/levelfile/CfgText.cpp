/*
 * Turns the separated text of a level file into numbers, flags, cells and keyed entries, and
 * writes such text back through JoinCells and Writer. The readers of lists build on Split, whose
 * pieces are views into the caller's text, so that text must outlive them and the entries made
 * from them. Malformed parts do not stop the reading: depending on the reader they are skipped,
 * replaced by a fallback, or reported and dropped.
 */
#include "match3/model/levelfile/CfgText.h"

#include "engine/core/Strings.h"

namespace Game::CfgText {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Pushed even when empty: "a,,b" gives "a", "" and "b", and an empty text gives one empty
    // piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<Entry> Entries(std::string_view text, char itemSeparator, char keySeparator) {
    std::vector<Entry> entries;
    for (const std::string_view item : Split(text, itemSeparator)) {
        const auto parts = Split(item, keySeparator);
        // An item without a key separator is left out, and parts after the third are ignored.
        if (parts.size() >= 2) {
            entries.push_back({parts[0], parts[1], parts.size() > 2 ? parts[2] : ""});
        }
    }
    return entries;
}

int Int(std::string_view text, int fallback) {
    return Strings::ParseInt(text).value_or(fallback);
}

int JsonInt(const JsonData& value, int fallback) {
    return value.IsString() ? Int(value.AsString(), fallback) : value.AsInt(fallback);
}

std::vector<std::string> Texts(const JsonData& array) {
    std::vector<std::string> texts;
    for (const JsonData& item : array.AsArray()) {
        if (item.IsString()) {
            texts.push_back(item.AsString());
        }
    }
    return texts;
}

JsonData ToJson(const std::vector<std::string>& texts) {
    return JsonData::NewArray({texts.begin(), texts.end()});
}

std::vector<int> Ints(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(text, separator)) {
        // Text that is not a number still takes its place, so later numbers keep their positions.
        numbers.push_back(Int(piece));
    }
    return numbers;
}

bool Bool(std::string_view text) {
    return text == "1" || Strings::ToLower(text) == "true";
}

std::vector<TilePos> Cells(std::string_view text, char itemSeparator, char rowSeparator) {
    std::vector<TilePos> cells;
    for (const std::string_view piece : Split(text, itemSeparator)) {
        if (const TilePos cell = TilePos::Parse(piece, rowSeparator); cell.IsValid()) {
            cells.push_back(cell);
        } else {
            ReportDropped("cell", piece);
        }
    }
    return cells;
}

void ReportDropped(std::string_view what, std::string_view text) {
    Log::Warning("Level file: dropped the unusable {} \"{}\"", what, text);
}

void ReadLevel(std::string_view text, int& field, int highest, int fallback) {
    const int level = Int(text, fallback);
    // With a highest of 3, a 7 leaves the field as it was. The fallback goes through the same
    // test.
    if (level >= 0 && level <= highest) {
        field = level;
    }
}

std::string JoinCells(const std::vector<TilePos>& cells, char itemSeparator, char rowSeparator) {
    return Join(cells, itemSeparator, [=](TilePos cell) { return cell.GetPosString(rowSeparator); });
}

Writer& Writer::Add(std::string_view item) {
    // A flag rather than a look at _text, so that an empty first item is still followed by a
    // separator.
    if (std::exchange(_started, true)) {
        _text += _itemSeparator;
    }
    _text += item;
    return *this;
}

Writer& Writer::Add(std::string_view key, std::string_view value) {
    return Add(fmt::format("{}{}{}", key, _keySeparator, value));
}

}  // namespace Game::CfgText
