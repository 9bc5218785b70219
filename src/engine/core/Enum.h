#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares a 32-bit `enum class` at namespace scope whose names are known at run time. Values are integer literals.
#define NAMED_ENUM(Type, ...)                                    \
    enum class Type : int { __VA_ARGS__ };                       \
    [[maybe_unused]] inline const char* EnumeratorSource(Type) { \
        return #__VA_ARGS__;                                     \
    }                                                            \
    static_assert(true)

namespace Engine {

template <class E>
concept NamedEnum = requires(E value) { EnumeratorSource(value); };

/// The names and values of one `NAMED_ENUM`, in declaration order.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view source);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumeratorSource(E{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name, bool ignoreCase) const;

private:
    std::vector<Entry> _entries;
};

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

/// The enumerator's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const EnumTable::Entry* entry = EnumTable::Of<E>().Find(ToInt(value));
    return entry ? std::string(entry->name) : std::to_string(ToInt(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const EnumTable::Entry* entry = EnumTable::Of<E>().Find(name, ignoreCase);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumTable::Of<E>().Find(ToInt(value)) != nullptr;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTable::Of<E>().Entries()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

}  // namespace Engine
