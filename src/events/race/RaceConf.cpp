#include "events/race/RaceConf.h"

namespace Game {

namespace {

/// "1,2,3"; a part that is no number counts as 0. Empty text is no list.
std::optional<std::vector<int>> ParseInts(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<int> values;
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        values.push_back(Strings::ParseInt(Strings::Trim(text.substr(start, comma - start))).value_or(0));
        start = comma + 1;
    }
    return values;
}

/// How many entries each array of the rules must hold.
size_t ExpectedLength(int key) {
    if ((key >= 4 && key <= 12)) {
        return RaceConf::kAbilities;
    }
    if (key == 16 || key == 17 || key == 40 || key == 41) {
        return RaceConf::kRounds;
    }
    return 0;
}

}  // namespace

void RaceConf::Parse(const JsonData& json) {
    for (const JsonData& item : json.AsArray()) {
        const std::string key = std::to_string(item["Id"].AsInt());
        Row row{item["Num"].AsString(), item["Str"].AsString(), item["CardReward"].AsString(), std::nullopt};
        row.Array = ParseInts(row.Str);
        _rows.try_emplace(key, std::move(row));
    }
    for (int key = 4; key <= 41; ++key) {
        const size_t expected = ExpectedLength(key);
        if (expected == 0) {
            continue;
        }
        const auto found = _rows.find(std::to_string(key));
        if (found == _rows.end() || !found->second.Array || found->second.Array->size() < expected) {
            Log::ContentError("RaceConf Key:{} needs {} entries", key, expected);
            if (found != _rows.end()) {
                found->second.Array.reset();
            }
        }
    }
    for (int round = 1; round <= static_cast<int>(kRounds); ++round) {
        if (!_rows.contains(std::to_string(32 + round)) || !_rows.contains(std::to_string(15 + 3 * round))) {
            Log::ContentError("RaceConf has no prize of round {}", round);
        }
    }
}

std::string RaceConf::GetNum(const std::string& key) const {
    const auto found = _rows.find(key);
    return found == _rows.end() ? std::string() : found->second.Num;
}

std::string RaceConf::GetString(const std::string& key) const {
    const auto found = _rows.find(key);
    return found == _rows.end() ? std::string() : found->second.Str;
}

const std::vector<int>* RaceConf::GetArray(const std::string& key) const {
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

std::optional<std::vector<int>> RaceConf::GetCardReward(const std::string& key) const {
    const auto found = _rows.find(key);
    return found == _rows.end() ? std::nullopt : ParseInts(found->second.CardReward);
}

}  // namespace Game
