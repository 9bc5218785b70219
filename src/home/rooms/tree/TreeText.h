#pragma once

#include "app/util/CommonUtil.h"
#include "framework/Prelude.h"

/// Reads the compact texts of the building tree.
namespace Game::TreeText {

/// An unreadable part counts as 0, and an empty text has no parts.
inline std::vector<int> Numbers(const JsonData& text, char separator) {
    std::vector<int> numbers;
    if (!text.AsString().empty()) {
        for (const std::string& part : Strings::Split(text.AsString(), separator)) {
            numbers.push_back(Strings::ParseInt(part).value_or(0));
        }
    }
    return numbers;
}

inline Vec2 Point(const JsonData& text, Vec2 fallback = {}) {
    return text.AsString().empty() ? fallback : CommonUtil::Vector2FromString(text.AsString());
}

/// Every element of an array, as a `Cfg`.
template <class Cfg>
std::vector<Cfg> List(const JsonData& array) {
    std::vector<Cfg> list;
    for (const JsonData& element : array.AsArray()) {
        list.push_back(Cfg::From(element));
    }
    return list;
}

/// The same by a key, of which the last entry counts.
template <class Cfg>
OrderedMap<int, Cfg> Keyed(const JsonData& array, int Cfg::* key) {
    OrderedMap<int, Cfg> map;
    for (const Cfg& cfg : List<Cfg>(array)) {
        map[cfg.*key] = cfg;
    }
    return map;
}

}  // namespace Game::TreeText
