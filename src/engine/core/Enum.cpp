/*
 * Splits the text of an enumerator list into names and values, then searches them in declaration
 * order, so the first of several names for one value wins. The names are views into that text,
 * which must outlive the table.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <cctype>

namespace Engine {

EnumTable::EnumTable(std::string_view source) {
    // The value for an item without its own: "A, B = 5, C" gives 0, 5, 6.
    int next = 0;
    for (size_t start = 0; (start = source.find_first_not_of(" ,", start)) != std::string_view::npos;) {
        const std::string_view item = source.substr(start, source.find(',', start) - start);
        if (const size_t equals = item.find('='); equals != std::string_view::npos) {
            // Base 0 also reads hexadecimal: 0x10 gives 16.
            next = std::stoi(std::string(item.substr(equals + 1)), nullptr, 0);
        }
        _entries.push_back({item.substr(0, item.find_first_of(" =")), next++});
        start += item.size();
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(_entries, value, &Entry::value);
    return found == _entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name, bool ignoreCase) const {
    // `std::tolower` is undefined for most negative values, hence `unsigned char`.
    const auto sameLetter = [ignoreCase](unsigned char a, unsigned char b) {
        return ignoreCase ? std::tolower(a) == std::tolower(b) : a == b;
    };
    const auto found = std::ranges::find_if(
        _entries, [&](const Entry& entry) { return std::ranges::equal(entry.name, name, sameLetter); });
    return found == _entries.end() ? nullptr : &*found;
}

}  // namespace Engine
