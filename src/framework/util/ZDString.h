/*
 * Parses text into numbers and formats values back. Each numeric reader takes the optional that
 * the engine's parser returns and unwraps it with the caller's fallback, so bad input reaches the
 * caller as an ordinary value.
 */
#pragma once

#include "engine/core/Strings.h"

namespace Zendal3D {

/// Conversions between text and numbers, where a default stands in for what does not parse.
class ZDString {
public:
    static std::string ToString(bool value) { return value ? "true" : "false"; }
    // The bool overload is an exact match and beats this template for a bool, which keeps "true"
    // and "false" as its text.
    static std::string ToString(auto number) { return Engine::Strings::Format("{0}", number); }

    static int IntValue(std::string_view text, int fallback = 0) {
        return Engine::Strings::ParseInt(text).value_or(fallback);
    }
    static int64_t Int64Value(std::string_view text, int64_t fallback = 0) {
        return Engine::Strings::ParseInt64(text).value_or(fallback);
    }
    static float FloatValue(std::string_view text, float fallback = 0) {
        return Engine::Strings::ParseFloat(text).value_or(fallback);
    }
    static double DoubleValue(std::string_view text, double fallback = 0) {
        return Engine::Strings::ParseDouble(text).value_or(fallback);
    }
    // "1" and "TRUE" both give true; other text gives false, with no fallback to choose.
    static bool BoolValue(std::string_view text) { return text == "1" || Engine::Strings::ToLower(text) == "true"; }
};

}  // namespace Zendal3D
