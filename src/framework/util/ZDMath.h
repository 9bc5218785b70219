#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace Zendal3D {

/// Comparison of real numbers that forgives rounding.
class ZDMath {
public:
    template <std::floating_point Real>
    static bool NearlyEqual(Real a, std::type_identity_t<Real> b) {
        constexpr Real kRelative = 0.000001f;
        constexpr Real kAbsolute = 8 * std::numeric_limits<float>::denorm_min();
        return std::abs(b - a) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
    }
};

/// Equality of real numbers: relative for floats, absolute for doubles.
class ZDNumber {
public:
    static bool IsFloatEqual(float a, float b) { return ZDMath::NearlyEqual(a, b); }
    static bool IsDoubleEqual(double a, double b) { return std::abs(a - b) < 1e-7; }
};

}  // namespace Zendal3D
