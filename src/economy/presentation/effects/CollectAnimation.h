#pragma once

#include "match3/view/effects/AnimationPools.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

/// A pooled collect effect: an icon under a "Particle" node whose emitters "Lizi1" and "Lizi2" trail it.
class CollectAnimation final : public AnimationNode {
public:
    /// Ready for its next use: emitting, and the icon upright at the scale that the template gave it.
    void Reload();
    void StopParticle();

    const Ref<GameObject>& Particle() { return Parts()._particle; }
    const Ref<GameObject>& Icon() { return Parts()._icon; }

private:
    CollectAnimation& Parts();

    Ref<GameObject> _particle;
    Ref<ParticleSystem> _particleSystem1;
    Ref<ParticleSystem> _particleSystem2;
    Ref<GameObject> _icon;
    float _iconScale = 1;
    bool _isFound = false;
};

}  // namespace Game
