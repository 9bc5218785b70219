#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSettings.h"

namespace Engine {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float life;
    float size;
    float rotation;
    float spin;
    float flutter;
    /// Chooses among the effect's pictures and colours.
    uint32_t pick;
};

/// The particles of one effect. It is brought up to date only when it is drawn, so that an effect which nobody sees
/// costs nothing, and it has its own generator, so that being seen changes nothing else.
class ParticleCloud {
public:
    std::span<const Particle> Particles() const { return _particles; }
    void Clear() { _particles.clear(); }
    /// Emission starts anew at the time 0; particles already out live on.
    void Restart(const ParticleSettings& settings);

    /// Catches up with the effect's `time`, releasing particles up to `emitUntil`. `origin` is where the emitter is
    /// now.
    void Advance(const ParticleSettings& settings, float time, float emitUntil, Vec2 origin);

private:
    void Move(const ParticleSettings& settings, Particle& particle, float seconds) const;
    void EmitBursts(const ParticleSettings& settings, float from, float to, float now, Vec2 origin);
    void Emit(const ParticleSettings& settings, Vec2 origin, float age);
    float Draw(Range range) { return _random.Range(range.min, range.max); }

    std::vector<Particle> _particles;
    Random _random;
    float _time = 0;
    /// The part of a particle that the steady flow still owes.
    float _owed = 0;
    Vec2 _origin{};
    bool _isFresh = true;
};

}  // namespace Engine
