#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

/// Text helpers. All text is UTF-8, and numbers read and write alike in every locale.
namespace Engine::Strings {

/// One argument of `Format`. It borrows a text, so it must not outlive the call.
struct Argument {
    template <std::integral T>
    Argument(T value) : Value(static_cast<int64_t>(value)) {}
    template <class T>
        requires std::is_enum_v<T>
    Argument(T value) : Value(static_cast<int64_t>(value)) {}
    Argument(bool value) : Value(std::string_view(value ? "True" : "False")) {}
    Argument(float value) : Value(value) {}
    Argument(double value) : Value(value) {}
    Argument(const char* value) : Value(std::string_view(value)) {}
    Argument(std::string_view value) : Value(value) {}
    Argument(const std::string& value) : Value(std::string_view(value)) {}

    std::variant<int64_t, float, double, std::string_view> Value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<Argument> arguments);

/// Fills in `{0}`, `{0:D2}`, `{0:F1}`, `{0:N0}` and `{0:X2}`; `{{` and `}}` stand for braces.
/// Patterns come from translators, so a placeholder that cannot be filled stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {Argument(arguments)...});
}

/// The shortest form with at most 7 (float) or 15 (double) significant digits: 1, 0.25, 1E+07.
std::string General(float value);
std::string General(double value);

/// Groups the digits in threes: 1,234,567.
std::string Grouped(int64_t value, std::string_view separator = ",");

/// Forgiving number readers: spaces, a sign on either side, parentheses, "," between digits, an exponent.
/// A whole number may have a point if only zeros follow it, and must fit its type.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
/// Reads each piece as a whole number, 0 when it is none. An empty text has no pieces.
std::vector<int> SplitInts(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view ascii);
std::string ToUpper(std::string_view ascii);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Joins texts, numbers or enumeration values (as numbers).
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string text;
    std::string_view gap;
    for (const auto& item : items) {
        text.append(gap).append(Format("{0}", item));
        gap = separator;
    }
    return text;
}

/// Bytes that are not UTF-8 become U+FFFD, as do lone surrogates.
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

int Utf16Length(std::string_view text);
/// The longest start of the text that fits in so many UTF-16 units. Never splits a character.
std::string Utf16Prefix(std::string_view text, int units);

/// Escapes for a URL's query: a space becomes "+".
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

/// Letters, digits, `_` and `-`, from 1 to 32 of them: a name that can be one folder or file and no other place, and
/// says the same in a URL's path.
bool IsPlainName(std::string_view name);
/// A plain name, with or without the extension.
bool IsPlainName(std::string_view name, std::string_view extension);

}  // namespace Engine::Strings
