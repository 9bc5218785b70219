/*
 * Turns lines of key frames into timed values and samples them. ParseKeys has ReadWords split a
 * line into keys, then fixes the two ends and spreads the untimed keys between their neighbours.
 * ValueAt finds the key that a time has reached through KeyAt and eases from it to the next.
 */
#include "engine/tween/Keys.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Marks a key without a time. It is only copied, never computed, so comparing it exactly works.
constexpr float kUntimed = -1;

// The number must fill the whole text: "1.5x" and an empty text give none.
std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// "rgb", "rgba", "rrggbb" or "rrggbbaa".
std::optional<Vec4> ParseHexColor(std::string_view digits) {
    // Up to four digits are read singly, longer texts in pairs, so five or seven digits fit
    // neither count and are refused. "f80" gives 15/15, 8/15 and 0, and alpha keeps the 1 that
    // `color` starts with.
    const size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) {
        return std::nullopt;
    }
    Vec4 color(1);
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(width)) {
        unsigned level = 0;
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): bounded by width.
        if (std::from_chars(digits.data(), digits.data() + width, level, 16).ptr != digits.data() + width) {
            return std::nullopt;
        }
        color[channel] = static_cast<float>(level) / (width == 2 ? 255.f : 15.f);
    }
    return color;
}

Keys ReadWords(std::string_view line, Ease ease) {
    Keys keys;
    for (const std::string_view word : SplitWords(line)) {
        // An ease name belongs to the key before it. As the first word it has no such key and is
        // read as a key itself.
        if (const auto named = ParseEnum<Ease>(word); named && !keys.empty()) {
            keys.back().ease = *named;
            continue;
        }
        const size_t at = word.find('@');
        const std::string_view text = word.substr(0, at);
        // An absent time becomes kUntimed, while a malformed one is empty and gets logged; both
        // leave the key untimed. A text that is no value is kept with zeros, so callers that need
        // numbers must check the text again.
        const auto time = at == std::string_view::npos ? kUntimed : ParseNumber(word.substr(at + 1));
        if (!time) {
            Log::ContentError(R"("{}" is no key with a time in "{}")", word, line);
        }
        keys.push_back({std::string(text), ParseKeyValue(text).value_or(Vec4()), time.value_or(kUntimed), ease});
    }
    return keys;
}

/// Gives each run of keys without a time even steps between the timed keys around it.
void SpreadUntimed(Keys& keys) {
    // The first and last keys must have times already, which ParseKeys sees to. In "0 1 2 3@.6"
    // the first lies at 0, the step is .6 / 3 = .2, and the middle keys land at .2 and .4.
    size_t timed = 0;
    for (size_t next = 1; next < keys.size(); ++next) {
        if (keys[next].time == kUntimed) {
            continue;
        }
        const float step = (keys[next].time - keys[timed].time) / static_cast<float>(next - timed);
        for (size_t i = timed + 1; i < next; ++i) {
            keys[i].time = keys[i - 1].time + step;
        }
        timed = next;
    }
}

}  // namespace

std::string LineOf(const JsonData& json) {
    if (!json.IsArray()) {
        return json.IsString() ? json.AsString() : json.ToJson();
    }
    std::string line;
    // Nested lists flatten into the same line: ["0@.2", true] becomes "0@.2 true".
    for (const JsonData& item : json.AsArray()) {
        line += (line.empty() ? "" : " ") + LineOf(item);
    }
    return line;
}

// The words are views into `line`, which must outlive them. Runs of separators yield no empty
// words.
std::vector<std::string_view> SplitWords(std::string_view line) {
    constexpr std::string_view kSeparators = " ,\n";
    std::vector<std::string_view> words;
    for (size_t start = line.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const size_t end = line.find_first_of(kSeparators, start);
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kSeparators, end);
    }
    return words;
}

std::optional<Vec4> ParseKeyValue(std::string_view word) {
    if (word == "on" || word == "true" || word == "white") {
        return Vec4(1);
    }
    if (word == "off" || word == "false") {
        return Vec4(0);
    }
    if (word == "black") {
        return Vec4(0, 0, 0, 1);
    }
    if (word.starts_with('#')) {
        return ParseHexColor(word.substr(1));
    }
    const size_t slash = word.find('/');
    const auto x = ParseNumber(word.substr(0, slash));
    const auto y = slash == std::string_view::npos ? x : ParseNumber(word.substr(slash + 1));
    // A pair repeats its first number in the last two places: "2/3" gives (2, 3, 2, 2).
    return x && y ? std::optional(Vec4(*x, *y, *x, *x)) : std::nullopt;
}

std::optional<float> LastWrittenTime(std::string_view line) {
    float last = kUntimed;
    // ReadWords leaves gaps unfilled, so only written times count: "0 1@.3 2" gives .3.
    for (const Key& key : ReadWords(line, Ease::Linear)) {
        last = std::max(last, key.time);
    }
    return last == kUntimed ? std::nullopt : std::optional(last);
}

Keys ParseKeys(std::string_view line, float length, Ease ease) {
    Keys keys = ReadWords(line, ease);
    if (keys.empty()) {
        return keys;
    }
    // The front goes first, so a lone untimed key lies at 0 and not at `length`.
    if (keys.front().time == kUntimed) {
        keys.front().time = 0;
    }
    if (keys.back().time == kUntimed) {
        keys.back().time = length;
    }
    SpreadUntimed(keys);
    return keys;
}

const Key& KeyAt(std::span<const Key> keys, float time) {
    // Keys must be in order of time. Where several share one time, the last of them wins.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    return next == keys.begin() ? keys.front() : *(next - 1);
}

Vec4 ValueAt(std::span<const Key> keys, float time) {
    const Key& from = KeyAt(keys, time);
    if (&from == &keys.back() || time <= from.time) {
        return from.value;
    }
    // The next key is later than `time`, so the divisor is above 0. Its own ease shapes the way:
    // from 0@0 to 10@1 with OutQuad, time .5 gives 7.5.
    const Key& to = *(&from + 1);
    return from.value + (to.value - from.value) * Evaluate(to.ease, (time - from.time) / (to.time - from.time));
}

}  // namespace Engine
