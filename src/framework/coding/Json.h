#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {

/// Forgiving typed reads of JSON: numbers convert among themselves (halves to even), from text and to flags.
/// Whatever is absent or will not convert gives nothing, or the fallback.
class Json {
public:
    static std::optional<int> TryGetInt(const JsonData& node);
    static std::optional<int64_t> TryGetInt64(const JsonData& node);
    static std::optional<float> TryGetFloat(const JsonData& node);
    static std::optional<double> TryGetDouble(const JsonData& node);
    static std::optional<bool> TryGetBoolean(const JsonData& node);
    /// Numbers are not turned into text.
    static std::optional<std::string> TryGetString(const JsonData& node);
    static const JsonData::Members* TryGetObject(const JsonData& node) {
        return node.IsObject() ? &node.AsObject() : nullptr;
    }
    static const JsonData::Items* TryGetArray(const JsonData& node) {
        return node.IsArray() ? &node.AsArray() : nullptr;
    }
    /// False for anything but an object, never an error.
    static bool IsContainsKey(const JsonData& node, std::string_view key) { return node.IsObject() && node.Has(key); }

    // `at` is a member's name or an element's index.
    static int TryToGetIntValue(const JsonData& json, const auto& at, int fallback = 0) {
        return TryGetInt(json[at]).value_or(fallback);
    }
    static int64_t TryToGetInt64Value(const JsonData& json, const auto& at, int64_t fallback = 0) {
        return TryGetInt64(json[at]).value_or(fallback);
    }
    static float TryToGetFloatValue(const JsonData& json, const auto& at, float fallback = 0) {
        return TryGetFloat(json[at]).value_or(fallback);
    }
    static double TryToGetDoubleValue(const JsonData& json, const auto& at, double fallback = 0) {
        return TryGetDouble(json[at]).value_or(fallback);
    }
    static bool TryToGetBoolValue(const JsonData& json, const auto& at, bool fallback = false) {
        return TryGetBoolean(json[at]).value_or(fallback);
    }
    static std::string TryToGetStringValue(const JsonData& json, const auto& at, std::string fallback = {}) {
        return TryGetString(json[at]).value_or(std::move(fallback));
    }
    static const JsonData* TryToGetJsonData(const JsonData& json, const auto& at) {
        return json[at].IsNull() ? nullptr : &json[at];
    }
    static const JsonData::Items& TryToGetJsonArray(const JsonData& json, const auto& at) { return json[at].AsArray(); }
};

}  // namespace Zendal3D
