#pragma once

#include "assets/Device.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/Prelude.h"

namespace Game {

/// Caps the particles of its system on all but the best devices.
class ParticleLow final : public Component {
public:
    void Expose(Fields& fields) override { fields("max", _maxParticles); }

protected:
    void Start() override {
        if (const Ref<ParticleSystem> system = Get<ParticleSystem>();
            system && _maxParticles > 0 && !Device::IsSmartDevice()) {
            system->Settings.maxParticles = _maxParticles;
        }
    }

private:
    int _maxParticles = -1;
};

}  // namespace Game
