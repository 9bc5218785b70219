/*
 * Finds the parts of a collect effect at their first use and resets them between uses; a template
 * without some of the parts is accepted, and the missing ones are skipped.
 */
#include "economy/presentation/effects/CollectAnimation.h"

#include "engine/particles/ParticleSystem.h"

namespace Game {

CollectAnimation& CollectAnimation::Parts() {
    if (!std::exchange(_isFound, true)) {
        _particle = Node().Find("Particle");
        if (_particle) {
            _particleSystem1 = _particle->Find<ParticleSystem>("Lizi1");
            _particleSystem2 = _particle->Find<ParticleSystem>("Lizi2");
        }
        _icon = Node().Find("Icon");
        if (_icon) {
            // Taken once, at the first lookup. Read at each use, it would pick up whatever scale
            // the last use left on the icon.
            _iconScale = _icon->LocalScale().x;
        }
    }
    return *this;
}

void CollectAnimation::Reload() {
    Parts();
    for (const Ref<ParticleSystem>& emitter : {_particleSystem1, _particleSystem2}) {
        if (emitter) {
            emitter->Play(ParticleSystem::Reach::Self);
        }
    }
    if (_icon) {
        // The x scale serves for both x and y, and z stays as it is.
        _icon->SetLocalScale(Vec3(_iconScale, _iconScale, _icon->LocalScale().z));
        _icon->SetLocalRotation(0);
        _icon->SetActive(true);
    }
}

void CollectAnimation::StopParticle() {
    Parts();
    for (const Ref<ParticleSystem>& emitter : {_particleSystem1, _particleSystem2}) {
        if (emitter) {
            emitter->Stop(ParticleSystem::Reach::Self);
        }
    }
}

}  // namespace Game
