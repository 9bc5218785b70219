/*
 * Simulates an effect's particles in catch-up steps of any length. Advance first moves and removes
 * the particles already out, then emits what fell due since the last call, giving each newcomer
 * the age it would have by now. The time, the emitter's place and the unpaid fraction of a
 * particle carry over between calls, so Restart must reset the flow before a new run.
 */
#include "engine/particles/ParticleCloud.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kLongestStep = 1 / 30.f;
constexpr float kTrailPixels = 100;

}  // namespace

void ParticleCloud::Restart(const ParticleSettings& settings) {
    // With a longest life of 2 s the clock starts at -2, so the first Advance at time 0 fills in
    // two seconds of flow.
    _time = settings.prewarm && settings.loop ? -settings.life.max : 0;
    _random.Seed(Random::Decor().Next());
    _owed = 0;
    _isFresh = true;
}

void ParticleCloud::Advance(const ParticleSettings& settings, float time, float emitUntil, Vec2 origin) {
    const float seconds = time - _time;
    if (seconds <= 0) {
        return;
    }
    // This has to come before emission: Emit moves newcomers by their own age, and they would
    // otherwise move twice.
    for (Particle& particle : _particles) {
        Move(settings, particle, seconds);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Whatever was due longer ago than the longest life is over by now.
    const float from = std::max(_time, time - settings.life.max);
    const float to = std::min(time, emitUntil);
    // The first call after a restart has no earlier place, so no trail is drawn from where the
    // emitter used to be.
    const Vec2 previous = std::exchange(_isFresh, false) ? origin : _origin;
    if (from <= to) {
        EmitBursts(settings, from, to, time, origin);
        // A rate of 20 over 0.1 s gives 2, a trail of 5 over 40 pixels gives 2, and 0.5 was owed:
        // of 4.5, four come out and 0.5 stays owed.
        _owed += settings.rate * (to - from) + settings.trail * glm::distance(previous, origin) / kTrailPixels;
        const int count = static_cast<int>(_owed);
        _owed -= static_cast<float>(count);
        for (int i = 1; i <= count; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(count);
            Emit(settings, previous + (origin - previous) * share, time - std::lerp(from, to, share));
        }
    }
    _time = time;
    _origin = origin;
}

void ParticleCloud::EmitBursts(const ParticleSettings& settings, float from, float to, float now, Vec2 origin) {
    const float period = settings.loop ? settings.EmitSeconds() : 0;
    for (const Burst& burst : settings.bursts) {
        // Finds the first repeat at or after `from`: time 0.5, period 2 and from 3 give ceil(1.25)
        // = 2 periods, so 4.5.
        float due = period > 0 ? burst.time + std::ceil((from - burst.time) / period) * period : burst.time;
        // A burst due exactly now is left to the next call, whose span starts at this moment;
        // taking it here as well would release it twice.
        for (; due >= from && due <= to && due < now; due += period) {
            for (long left = std::lround(Draw(burst.count)); left > 0; --left) {
                Emit(settings, origin, now - due);
            }
            // Without a period `due` would never grow, and the loop would not end.
            if (period <= 0) {
                break;
            }
        }
    }
}

void ParticleCloud::Emit(const ParticleSettings& settings, Vec2 origin, float age) {
    if (std::ssize(_particles) >= settings.maxParticles) {
        return;
    }
    const Range either(-0.5f, 0.5f);
    const Vec2 outwards = Rotated({1, 0}, settings.direction + settings.spread * Draw(either));
    const Vec2 inBox{settings.box.x * Draw(either), settings.box.y * Draw(either)};
    Particle particle{
        .position = origin + inBox + outwards * Draw(settings.radius),
        .velocity = outwards * Draw(settings.speed),
        .age = 0,
        .life = Draw(settings.life),
        .size = Draw(settings.size),
        .rotation = Draw(settings.rotation),
        .spin = Draw(settings.spin),
        .flutter = Draw(settings.flutter),
        .pick = static_cast<uint32_t>(_random.Next()),
    };
    if (age < particle.life) {
        Move(settings, particle, age);
        _particles.push_back(particle);
    }
}

void ParticleCloud::Move(const ParticleSettings& settings, Particle& particle, float seconds) const {
    particle.age += seconds;
    if (particle.age >= particle.life) {
        return;
    }
    particle.rotation += particle.spin * seconds;
    // Short steps keep the path much the same whether the effect is drawn often or catches up
    // after a long gap.
    for (; seconds > 0; seconds -= kLongestStep) {
        const float step = std::min(seconds, kLongestStep);
        particle.velocity.y -= settings.gravity * step;
        // Dividing slows a particle without ever turning it round: drag 30 over 1/30 s halves the
        // speed.
        particle.velocity /= 1 + settings.drag * step;
        particle.position += particle.velocity * step;
    }
}

}  // namespace Engine
