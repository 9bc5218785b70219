/*
 * Turns durations, byte counts and escapes into short texts, reads rectangles and points back from
 * text, and writes the screen to a file. The two readers share one number parser and answer an
 * empty value when the count of numbers is wrong, so callers get no error. The functions keep no
 * state between calls. Durations are split with the same minute and hour constants throughout.
 */
#include "app/util/CommonUtil.h"

#include <charconv>
#include <cmath>

#include "app/data/DataConstant.h"
#include "engine/input/Screen.h"
#include "engine/ports/Ports.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Webp.h"
#include "framework/language/LocalizedConstant.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/util/ZDString.h"

namespace Game {

namespace {

constexpr int kMinute = DataConstant::SecondsPerMinute;
constexpr int kHour = DataConstant::SecondsPerHour;

// A single brace does not pass, since the two ends must differ, so `ReadNumbers` can take two from
// the size without wrapping below zero.
bool IsBraced(std::string_view text) {
    return text.starts_with('{') && text.ends_with('}');
}

std::vector<float> ReadNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& part : Strings::Split(IsBraced(text) ? text.substr(1, text.size() - 2) : text, ',')) {
        numbers.push_back(ZDString::FloatValue(part));
    }
    return numbers;
}

bool IsEmoji(char32_t code) {
    // Both ends of a range belong to it. The last one starts just under the end of the basic plane
    // and so takes in every code point above it.
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x2702, 0x27B0}, {0xE000, 0xF8FF}, {0xFDD0, 0xFDEF}, {0xFFFE, 0x10FFFF}};
    return std::ranges::any_of(kRanges, [code](auto range) { return code >= range.first && code <= range.second; });
}

}  // namespace

std::string CommonUtil::TimeFormatting(int seconds, bool simplify) {
    // The hours are passed in either case and the short pattern skips them: 125 seconds gives
    // 02:05 when simplified and 00:02:05 otherwise.
    const char* pattern = simplify && seconds < kHour ? "{1:D2}:{2:D2}" : "{0:D2}:{1:D2}:{2:D2}";
    return Strings::Format(pattern, seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string CommonUtil::FilterEmoji(std::string_view text) {
    // In UTF-32 each code point is one element, so a pictograph is erased whole and not left as
    // half of a pair.
    std::u32string characters = Strings::ToUtf32(text);
    std::erase_if(characters, IsEmoji);
    return Strings::ToUtf8(characters);
}

Rect CommonUtil::RectFromString(std::string_view text) {
    const std::vector<float> n = ReadNumbers(text);
    // The braces are required here, while `Vector2FromString` accepts text without them. The count
    // is tested before any element is read.
    return IsBraced(text) && n.size() == 4 ? Rect::FromSize({n[0], n[1]}, {n[2], n[3]}) : Rect();
}

Vec2 CommonUtil::Vector2FromString(std::string_view text) {
    const std::vector<float> n = ReadNumbers(text);
    return n.size() == 2 ? Vec2(n[0], n[1]) : Vec2(0);
}

bool CommonUtil::CaptureScreenshot(const std::string& filePath, bool lossy) {
    constexpr float kLossyQuality = 75;
    if (filePath.empty()) {
        return false;
    }
    const Bitmap screen = Global<FrameRenderer>().Capture(Screen::Width(), Screen::Height());
    if (screen.IsEmpty()) {
        Log::Error("CaptureScreenshot: nothing is drawn here, so {0} is not written", filePath);
        return false;
    }
    // No quality at all is what asks the encoder for a lossless picture.
    const std::string bytes = Webp::Encode(screen, lossy ? std::optional(kLossyQuality) : std::nullopt);
    if (bytes.empty() || !Ports::Files().Replace(filePath, bytes)) {
        Log::Error("CaptureScreenshot: cannot write {0}", filePath);
        return false;
    }
    return true;
}

std::string StringUtil::NumToString(int seconds) {
    const int hours = seconds / kHour;
    const int minutes = seconds % kHour / kMinute;
    const std::string h = ZDLocalizedString::Localized("Hours.Short", LocalizedConstant::ZDDateLocalizedFileName);
    const std::string m = ZDLocalizedString::Localized("Minutes.Short", LocalizedConstant::ZDDateLocalizedFileName);
    // The units are arguments 2 and 3, so each pattern picks only the parts it shows: 5400 seconds
    // gives 1h30m, and 7200 gives 2h. Leftover seconds are dropped.
    return Strings::Format(minutes == 0 ? "{0}{2}" : hours == 0 ? "{1}{3}" : "{0}{2}{1}{3}", hours, minutes, h, m);
}

std::string StringUtil::BytesToString(double length) {
    constexpr double kStep = 1024;
    constexpr std::pair<const char*, double> kUnitsAndPrecisions[] = {{"B", 1}, {"KB", 1}, {"MB", 100}, {"GB", 100}};
    size_t unit = 0;
    // Stops at the last unit, so very large sizes stay in GB. The precision is the number of steps
    // per unit: 1500 bytes rounds to 1KB, while 1300000 bytes, about 1.2398 MB, rounds to 1.24MB.
    for (; length >= kStep && unit + 1 < std::size(kUnitsAndPrecisions); ++unit) {
        length /= kStep;
    }
    const auto [name, precision] = kUnitsAndPrecisions[unit];
    return Strings::General(std::nearbyint(length * precision) / precision) + name;
}

std::string StringUtil::StringToUnicode(std::string_view text) {
    std::string escapes;
    // A character outside the basic plane is two units and gives two escapes, which
    // `UnicodeToString` joins again.
    for (const char16_t unit : Strings::ToUtf16(text)) {
        escapes += Strings::Format("\\u{0:X4}", unit);
    }
    return escapes;
}

std::string StringUtil::UnicodeToString(std::string_view escapes) {
    constexpr int kHex = 16;
    // Hex digits contain no "u", so splitting there leaves one number per piece. What stands
    // before the first "u" is skipped, and the first piece that is no 16-bit hex number ends the
    // reading.
    const std::vector<std::string> pieces = Strings::Split(Strings::Replace(escapes, "\\", ""), 'u');
    std::u16string text;
    for (const std::string& piece : std::span(pieces).subspan(1)) {
        uint16_t unit = 0;
        if (std::from_chars(piece.data(), piece.data() + piece.size(), unit, kHex).ec != std::errc()) {
            break;
        }
        text += static_cast<char16_t>(unit);
    }
    return Strings::ToUtf8(text);
}

}  // namespace Game
