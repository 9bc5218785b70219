#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace Engine {

/// Converts to an integer type, stopping at its limits. Fractions are cut off, and not-a-number becomes 0.
template <std::integral To, class From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (std::isnan(value)) {
            return 0;
        }
        if (value <= static_cast<From>(Limits::min())) {
            return Limits::min();
        }
        return value >= static_cast<From>(Limits::max()) ? Limits::max() : static_cast<To>(value);
    } else {
        if (std::cmp_less(value, Limits::min())) {
            return Limits::min();
        }
        return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<To>(value);
    }
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return sum;
}

template <std::signed_integral T>
constexpr T SaturatingSub(T a, std::type_identity_t<T> b) {
    T difference;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return difference;
}

template <std::signed_integral T>
constexpr T SaturatingMul(T a, std::type_identity_t<T> b) {
    T product;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return product;
}

}  // namespace Engine
