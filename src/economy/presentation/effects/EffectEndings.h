#pragma once

#include "framework/Prelude.h"

// The components by which an effect's template reports its own end, or clears itself away.

namespace Game {

/// Reports when the particles on its object have stopped.
class ParticleAction : public Component {
public:
    Event<> OnStopped;

protected:
    void Awake() override;
    virtual void OnParticleSystemStopped() { OnStopped.Run(); }

    /// Of the object with the particles.
    std::string _particlePath;
};

/// Then destroys its object.
class ParticleAutoDestroy final : public ParticleAction {
protected:
    void OnParticleSystemStopped() override;
};

/// Then destroys its object's parent.
class ParticleDestroyParent final : public ParticleAction {
protected:
    void OnParticleSystemStopped() override;
};

/// Reports the end of a pooled effect, whose particles may be on a child.
class WipeAnimationStop final : public ParticleAction {
public:
    /// Emptied once it has been raised.
    Event<> EndEffectEvent;
    Event<> RecycleEvent;

    void SetRecycleAction(Action<> action) { RecycleEvent += std::move(action); }
    void Recycle() { RecycleEvent.Run(); }
    void Expose(Fields& fields) override { fields("particlePath", _particlePath); }

protected:
    void OnParticleSystemStopped() override;
};

/// Destroys its object a fixed time after it has started.
class UIParticleAutoDestroy final : public Component {
public:
    void Expose(Fields& fields) override { fields("destroyDelay", _destroyDelay); }

protected:
    void Start() override { Node().Destroy(_destroyDelay); }

private:
    float _destroyDelay = 1;
};

/// Lets a clip destroy the parent of its object.
class DestoryAniEvent final : public Component {
public:
    void AniEventDestory();
    void Expose(Fields& fields) override {
        fields.Method("AniEventDestory", Bind(this, &DestoryAniEvent::AniEventDestory));
    }
};

}  // namespace Game
