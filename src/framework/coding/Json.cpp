/*
 * Converts single JSON nodes to typed values, giving nothing where a conversion fails. Integer
 * reads go through TryGetInt64, which rounds and checks the range, and the flag read falls back on
 * TryGetInt.
 */
#include "framework/coding/Json.h"

#include <cmath>
#include <utility>

#include "framework/util/ZDString.h"

namespace Zendal3D {

std::optional<int> Json::TryGetInt(const JsonData& node) {
    const auto wide = TryGetInt64(node);
    // A value outside int gives nothing instead of wrapping: 2147483648 fits int64_t but is
    // refused here.
    return wide && std::in_range<int>(*wide) ? std::optional(static_cast<int>(*wide)) : std::nullopt;
}

std::optional<int64_t> Json::TryGetInt64(const JsonData& node) {
    constexpr double kLimit = 0x1p63;
    if (node.IsInt()) {
        return node.AsLong();
    }
    if (node.IsDouble()) {
        const double rounded = std::nearbyint(node.AsDouble());
        // The upper bound is strict because 2^63 itself does not fit int64_t. NaN fails both
        // comparisons, so it never reaches the cast.
        return rounded >= -kLimit && rounded < kLimit ? std::optional(static_cast<int64_t>(rounded)) : std::nullopt;
    }
    return Strings::ParseInt64(node.AsString());
}

std::optional<float> Json::TryGetFloat(const JsonData& node) {
    return node.IsNumber() ? node.AsFloat() : Strings::ParseFloat(node.AsString());
}

std::optional<double> Json::TryGetDouble(const JsonData& node) {
    return node.IsNumber() ? node.AsDouble() : Strings::ParseDouble(node.AsString());
}

std::optional<bool> Json::TryGetBoolean(const JsonData& node) {
    if (node.IsBool()) {
        return node.AsBool();
    }
    if (node.IsString()) {
        return ZDString::BoolValue(node.AsString());
    }
    // Numbers are rounded before the test, so 0.4 reads as false and 0.6 as true.
    const auto number = TryGetInt(node);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<std::string> Json::TryGetString(const JsonData& node) {
    return node.IsString() ? std::optional(node.AsString()) : std::nullopt;
}

}  // namespace Zendal3D
