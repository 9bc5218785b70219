/*
 * Stores the rows of the global table under the decimal text of their "Id" and looks them up by
 * that text.
 */
#include "app/config/GlobalConf.h"

namespace Game {

void GlobalConf::Parse(const JsonData& json) {
    for (const JsonData& row : json.AsArray()) {
        // Id 8 is stored under "8". A second row with the same Id is dropped, as `try_emplace`
        // keeps the first.
        _entries.try_emplace(std::to_string(Json::TryToGetIntValue(row, "Id")),
                             GlobalConfBase{Json::TryToGetIntValue(row, "Num"), Json::TryToGetStringValue(row, "Str")});
    }
}

std::vector<int> GlobalConf::GetArray(std::string_view key) const {
    if (_entries.contains(key) && GetString(key).empty()) {
        Log::Error("GlobalConf Key:{} Str No Int Array", key);
    }
    return Strings::SplitInts(GetString(key), ',');
}

const GlobalConf::GlobalConfBase& GlobalConf::Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    // `_absent` is a member so that the returned reference stays valid after the call.
    return entry == _entries.end() ? _absent : entry->second;
}

}  // namespace Game
