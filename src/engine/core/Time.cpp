/*
 * Keeps one shared frame clock, which Advance moves once per frame and the getters read, so that
 * every reading agrees until the next Advance.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Global.h"

namespace Engine::Time {

namespace {

/// After a hitch, game time skips ahead by no more than this.
constexpr float kLongestFrame = 1.f / 3;

struct FrameClock {
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    int64_t frame = 0;
};

}  // namespace

float Delta() {
    return Global<FrameClock>().delta;
}

float RealDelta() {
    return Global<FrameClock>().realDelta;
}

double Now() {
    return Global<FrameClock>().now;
}

double RealNow() {
    return Global<FrameClock>().realNow;
}

int64_t Frame() {
    return Global<FrameClock>().frame;
}

float Scale() {
    return Global<FrameClock>().scale;
}

void SetScale(float scale) {
    // A negative scale counts as 0, which stops game time rather than turning it back.
    Global<FrameClock>().scale = std::max(scale, 0.f);
}

void Advance(float realSeconds) {
    auto& clock = Global<FrameClock>();
    clock.realDelta = realSeconds;
    // The cap comes before the scale: a 2 s hitch at scale 0.5 adds 1/3 * 0.5, about 0.17 s, to
    // game time, while realNow gains the full 2 s.
    clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace Engine::Time
