#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonData.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// One key frame of a line such as "0 1.2@.2 OutBack 1@.3". docs/motion.md describes the notation.
struct Key {
    /// The value as it was written.
    std::string text;
    /// The value as numbers: a lone number fills all four, a pair the first two, and on and off are 1 and 0.
    Vec4 value{};
    float time = 0;
    /// Shapes the way from the key before to this one.
    Ease ease = Ease::InOutSine;
};

using Keys = std::vector<Key>;

/// The latest time that a line spells out, if it has any.
std::optional<float> LastWrittenTime(std::string_view line);
/// Reads a line whose last key, unless it names a time, lies at `length`.
Keys ParseKeys(std::string_view line, float length, Ease ease = Ease::InOutSine);

/// The last key that `time` has reached; the first one before that. There must be one.
const Key& KeyAt(std::span<const Key> keys, float time);
/// The value at `time`, eased between its two keys and held beyond the ends.
Vec4 ValueAt(std::span<const Key> keys, float time);

/// A template's value as a line: a text as it is, a number or switch spelt out, a list joined by spaces.
std::string LineOf(const JsonData& json);
/// The words of a line, which spaces or commas separate.
std::vector<std::string_view> SplitWords(std::string_view line);
/// The numbers of one word, as in Key::value; none when it is no number, pair, switch or colour.
std::optional<Vec4> ParseKeyValue(std::string_view word);

}  // namespace Engine
