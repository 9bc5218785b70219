#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Engine {
namespace {

/// The eases from `InSine` to `InOutBounce` come in threes: in, out and in-out of one of these shapes.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

/// A dropped ball: one fall and three ever lower hops.
float Drop(float t) {
    constexpr float kSpan = 2.75f;
    constexpr struct {
        float end, apex, height;
    } kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};
    const float x = t * kSpan;
    for (const auto& [end, apex, height] : kArcs) {
        if (x < end) {
            return (x - apex) * (x - apex) + height;
        }
    }
    return 1;
}

float EaseIn(Shape shape, float t, float overshoot) {
    constexpr float kElasticPeriod = 0.3f;
    switch (shape) {
        case Shape::Sine: return 1 - std::cos(t * kPi / 2);
        case Shape::Quad: return t * t;
        case Shape::Cubic: return t * t * t;
        case Shape::Quart: return t * t * t * t;
        case Shape::Quint: return t * t * t * t * t;
        case Shape::Expo: return std::exp2(10 * (t - 1));
        case Shape::Circ: return 1 - std::sqrt(1 - t * t);
        case Shape::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        case Shape::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Shape::Bounce: return 1 - Drop(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::OutFlash: return t * (2 - t);
        default: break;
    }

    // Each half of an in-out ease is squeezed, so it must swing further to overshoot as much.
    constexpr float kHalfOvershoot = 1.525f;
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto shape = static_cast<Shape>(index / kSides);
    switch (static_cast<Side>(index % kSides)) {
        case Side::In: return EaseIn(shape, t, overshoot);
        case Side::Out: return 1 - EaseIn(shape, 1 - t, overshoot);
        case Side::InOut: break;
    }
    overshoot *= kHalfOvershoot;
    return t < 0.5f ? EaseIn(shape, 2 * t, overshoot) / 2 : 1 - EaseIn(shape, 2 - 2 * t, overshoot) / 2;
}

}  // namespace Engine
