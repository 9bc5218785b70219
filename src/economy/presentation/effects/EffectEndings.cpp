/*
 * Ties a particle system's stop to a virtual handler, which the derived components override to
 * destroy an object or hand a pooled effect back.
 */
#include "economy/presentation/effects/EffectEndings.h"

#include "engine/particles/ParticleSystem.h"

namespace Game {
namespace {

void DestroyParentOf(const GameObject& node) {
    if (GameObject* parent = node.Parent()) {
        parent->Destroy();
    }
}

}  // namespace

void ParticleAction::Awake() {
    // An empty path means the object itself.
    if (const auto particles = Find<ParticleSystem>(_particlePath.empty() ? "." : _particlePath)) {
        particles->Stopped += Bind(this, &ParticleAction::OnParticleSystemStopped);
    } else {
        Log::ContentError("Not Find ParticleSystem!!{}  {}", Node().Name(), _particlePath);
    }
}

void ParticleAutoDestroy::OnParticleSystemStopped() {
    // Listeners run first, while the object is still there.
    OnStopped.Run();
    Node().Destroy();
}

void ParticleDestroyParent::OnParticleSystemStopped() {
    OnStopped.Run();
    DestroyParentOf(Node());
}

void WipeAnimationStop::OnParticleSystemStopped() {
    Recycle();
    // Emptied before it runs, so listeners added during the run are kept for the next use.
    // RecycleEvent keeps its listeners from use to use.
    std::exchange(EndEffectEvent, {}).Run();
}

void DestoryAniEvent::AniEventDestory() {
    DestroyParentOf(Node());
}

}  // namespace Game
