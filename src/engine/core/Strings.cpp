#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine::Strings {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr std::string_view kDigits = "0123456789";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSurrogate(char32_t c) {
    return (c & ~char32_t{0x7FF}) == kHighSurrogate;
}

template <class Number, class... Base>
std::optional<Number> ReadWhole(std::string_view text, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Halves round away from zero, as a reader expects of 1.25 at one decimal.
std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string GroupDigits(std::string number, std::string_view separator) {
    constexpr size_t kGroup = 3;
    const size_t first = number.starts_with('-') ? 1 : 0;
    for (size_t end = std::min(number.find('.'), number.size()); end > first + kGroup; end -= kGroup) {
        number.insert(end - kGroup, separator);
    }
    return number;
}

template <class Number>
std::string FormatNumber(Number value, std::string_view style) {
    constexpr int kDefaultDecimals = 2;
    constexpr int kMostDigits = 32;
    const char kind = style.empty() ? 'G' : ToUpper(style)[0];
    const auto given = style.empty() ? std::nullopt : ReadWhole<int>(style.substr(1));
    const int digits = std::clamp(given.value_or(kind == 'F' || kind == 'N' ? kDefaultDecimals : 1), 0, kMostDigits);
    if (kind == 'F' || kind == 'N') {
        return GroupDigits(Fixed(static_cast<double>(value), digits), kind == 'N' ? "," : "");
    }
    if constexpr (std::integral<Number>) {
        return kind == 'X' ? fmt::format("{:0{}X}", value, digits) : fmt::format("{:0{}}", value, digits + (value < 0));
    } else {
        return General(value);
    }
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::initializer_list<Argument> arguments) {
    const size_t colon = inside.find(':');
    const auto index = ReadWhole<size_t>(inside.substr(0, colon));
    if (!index || *index >= arguments.size()) {
        return std::nullopt;
    }
    const std::string_view style = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
    const auto write = [style]<class T>(T value) {
        if constexpr (std::is_same_v<T, std::string_view>) {
            return std::string(value);
        } else {
            return FormatNumber(value, style);
        }
    };
    return std::visit(write, arguments.begin()[*index].Value);
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text = found ? Trim(text.substr(prefix.size())) : text;
    return found;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    const bool found = text.ends_with(suffix);
    text = found ? Trim(text.substr(0, text.size() - suffix.size())) : text;
    return found;
}

/// Strips what may surround a number, and answers whether that made it negative.
bool TakeSign(std::string_view& text) {
    constexpr std::string_view kCurrency = "\u00A4";
    const auto takeCurrency = [&] { return TakePrefix(text, kCurrency) || TakeSuffix(text, kCurrency); };
    text = Trim(text);
    const bool hadCurrency = takeCurrency();
    bool negative = true;
    if (text.starts_with('(') && text.ends_with(')')) {
        text = Trim(text.substr(1, text.size() - 2));
    } else if (!TakePrefix(text, "-") && !TakeSuffix(text, "-")) {
        negative = false;
        if (!TakePrefix(text, "+")) {
            TakeSuffix(text, "+");
        }
    }
    if (!hadCurrency) {
        takeCurrency();
    }
    return negative;
}

/// A number as written: Digits times ten to the Exponent.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    int64_t Exponent = 0;
};

std::optional<Decimal> ReadDecimal(std::string_view text) {
    Decimal number;
    number.Negative = TakeSign(text);
    bool afterPoint = false;
    for (; !text.empty() && text[0] != 'e' && text[0] != 'E'; text.remove_prefix(1)) {
        if (IsDigit(text[0])) {
            number.Digits += text[0];
            number.Exponent -= afterPoint;
        } else if (text[0] == '.' && !afterPoint) {
            afterPoint = true;
        } else if (text[0] != ',' || afterPoint || number.Digits.empty()) {
            return std::nullopt;
        }
    }
    if (!text.empty()) {
        const auto exponent = ReadWhole<int>(text.substr(text.find_first_of(kDigits) == 2 && text[1] == '+' ? 2 : 1));
        if (!exponent) {
            return std::nullopt;
        }
        number.Exponent += *exponent;
    }
    return number.Digits.empty() ? std::nullopt : std::optional(std::move(number));
}

template <std::integral Whole>
std::optional<Whole> ParseWhole(std::string_view text) {
    constexpr int kMostDigits = 19;
    if (const auto plain = ReadWhole<Whole>(text)) {
        return plain;
    }
    auto number = ReadDecimal(text);
    if (!number) {
        return std::nullopt;
    }
    for (; number->Digits.ends_with('0'); ++number->Exponent) {
        number->Digits.pop_back();
    }
    if (number->Digits.empty()) {
        return 0;
    }
    if (number->Exponent < 0 || number->Exponent > kMostDigits) {
        return std::nullopt;
    }
    return ReadWhole<Whole>((number->Negative ? "-" : "") + number->Digits + std::string(number->Exponent, '0'));
}

template <std::floating_point Real>
std::optional<Real> ParseReal(std::string_view text) {
    const auto number = ReadDecimal(text);
    if (!number) {
        return std::nullopt;
    }
    return ReadWhole<Real>(fmt::format("{}{}e{}", number->Negative ? "-" : "", number->Digits, number->Exponent));
}

/// Reads one character off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC0 || lead > 0xF4) {
        return kReplacement;
    }
    const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i, text.remove_prefix(1)) {
        if (text.empty() || (text[0] & 0xC0) != 0x80) {
            return kReplacement;
        }
        code = code << 6 | (text[0] & 0x3F);
    }
    return code < kSmallest[trailing] || code > kLastCodePoint || IsSurrogate(code) ? kReplacement : code;
}

void AppendCodePoint(std::string& text, char32_t code) {
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    code = code > kLastCodePoint || IsSurrogate(code) ? kReplacement : code;
    const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstSupplementary ? 2 : 3;
    text += static_cast<char>(kLead[trailing] | code >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
}

std::string ShiftLetters(std::string_view ascii, char from, char to) {
    std::string text(ascii);
    for (char& c : text) {
        c = c >= from && c <= from + ('z' - 'a') ? static_cast<char>(c - from + to) : c;
    }
    return text;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<Argument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : FillPlaceholder(pattern.substr(1, close - 1), arguments);
        if (filled) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern[0];
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

std::string General(float value) {
    return fmt::format("{:.7G}", value);
}

std::string General(double value) {
    return fmt::format("{:.15G}", value);
}

std::string Grouped(int64_t value, std::string_view separator) {
    return GroupDigits(std::to_string(value), separator);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    auto pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::vector<int> SplitInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    if (!text.empty()) {
        for (const std::string& piece : Split(text, separator)) {
            numbers.push_back(ParseInt(piece).value_or(0));
        }
    }
    return numbers;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view ascii) {
    return ShiftLetters(ascii, 'A', 'a');
}

std::string ToUpper(std::string_view ascii) {
    return ShiftLetters(ascii, 'a', 'A');
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        result += TakeCodePoint(text);
    }
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (const char32_t code : ToUtf32(text)) {
        if (code < kFirstSupplementary) {
            result += static_cast<char16_t>(code);
        } else {
            result += static_cast<char16_t>(kHighSurrogate + ((code - kFirstSupplementary) >> 10));
            result += static_cast<char16_t>(kLowSurrogate + (code & 0x3FF));
        }
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        AppendCodePoint(result, code);
    }
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if ((code & 0xFC00) == kHighSurrogate && i + 1 < text.size() && (text[i + 1] & 0xFC00) == kLowSurrogate) {
            code = kFirstSupplementary + ((code & 0x3FF) << 10 | (text[++i] & 0x3FF));
        }
        AppendCodePoint(result, code);
    }
    return result;
}

int Utf16Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

std::string Utf16Prefix(std::string_view text, int units) {
    std::string result;
    for (const char32_t code : ToUtf32(text)) {
        units -= code < kFirstSupplementary ? 1 : 2;
        if (units < 0) {
            break;
        }
        AppendCodePoint(result, code);
    }
    return result;
}

std::string EscapeUrl(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || Contains("-_.!*()", {&c, 1})) {
            result += c;
        } else {
            result += c == ' ' ? "+" : fmt::format("%{:02x}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

bool IsPlainName(std::string_view name) {
    constexpr size_t kLongest = 32;
    return !name.empty() && name.size() <= kLongest && std::ranges::all_of(name, [](char c) {
        return IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_' || c == '-';
    });
}

bool IsPlainName(std::string_view name, std::string_view extension) {
    return IsPlainName(name) ||
           (name.ends_with(extension) && IsPlainName(name.substr(0, name.size() - extension.size())));
}

std::string UnescapeUrl(std::string_view text) {
    constexpr int kHex = 16;
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool escaped = text[i] == '%' && i + 2 < text.size();
        if (const auto byte = escaped ? ReadWhole<unsigned char>(text.substr(i + 1, 2), kHex) : std::nullopt) {
            result += static_cast<char>(*byte);
            i += 2;
        } else {
            result += text[i] == '+' ? ' ' : text[i];
        }
    }
    return result;
}

}  // namespace Engine::Strings
