/*
 * Reads numbered rows from JSON into a map and answers lookups by key. The integer list in "Str"
 * is parsed once on reading, while card rewards are parsed again at each request. A table calls
 * `RequireLength` after reading to withdraw lists too short for its rules, which `GetArray` then
 * answers with null.
 */
#include "app/config/NumberedRows.h"

namespace Game {

std::optional<std::vector<int>> NumberedRows::ParseInts(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<int> values;
    // `<=` lets a comma at the very end yield one more part: "1,,3," gives 1, 0, 3, 0. Without a
    // further comma, `start` becomes size + 1 and the loop ends.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        values.push_back(Strings::ParseInt(Strings::Trim(text.substr(start, comma - start))).value_or(0));
        start = comma + 1;
    }
    return values;
}

void NumberedRows::Parse(const JsonData& json) {
    for (const JsonData& item : json.AsArray()) {
        Row row{item["Num"].AsString(), item["Str"].AsString(), item["CardReward"].AsString(), std::nullopt};
        row.Array = ParseInts(row.Str);
        _rows.try_emplace(std::to_string(item["Id"].AsInt()), std::move(row));
    }
}

void NumberedRows::RequireLength(std::string_view table, const std::string& key, size_t length) {
    const auto found = _rows.find(key);
    if (found == _rows.end() || !found->second.Array || found->second.Array->size() < length) {
        Log::ContentError("{} Key:{} needs {} entries", table, key, length);
        if (found != _rows.end()) {
            // Only the list is withdrawn; the row's other texts can still be read. This destroys
            // the vector, so it must come before any pointer from `GetArray` is handed out.
            found->second.Array.reset();
        }
    }
}

std::string NumberedRows::GetNum(const std::string& key) const {
    const auto found = _rows.find(key);
    return found == _rows.end() ? std::string() : found->second.Num;
}

std::string NumberedRows::GetString(const std::string& key) const {
    const auto found = _rows.find(key);
    return found == _rows.end() ? std::string() : found->second.Str;
}

const std::vector<int>* NumberedRows::GetArray(const std::string& key) const {
    const auto found = _rows.find(key);
    if (found == _rows.end()) {
        return nullptr;
    }
    if (!found->second.Array) {
        Log::Error("GlobalConf Key:{} Str No Int Array", key);
        return nullptr;
    }
    return &*found->second.Array;
}

std::optional<std::vector<int>> NumberedRows::GetCardReward(const std::string& key) const {
    const auto found = _rows.find(key);
    return found == _rows.end() ? std::nullopt : ParseInts(found->second.CardReward);
}

}  // namespace Game
