#pragma once

#include "engine/particles/ParticleCloud.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasDrawable.h"

namespace Engine {

/// An effect of many small pictures. Below a canvas it is drawn in the order of the tree, unless it names a sorting
/// layer; elsewhere it sorts like a sprite. When it ends follows from its settings and the clock alone, so that happens
/// in the same frame whether or not it is drawn.
class ParticleSystem final : public Renderer, public CanvasDrawable {
public:
    /// Whether an operation reaches the systems below this one too.
    enum class Reach { Self, Children };

    ParticleSettings Settings;
    bool PlayOnAwake = true;
    bool IsUnscaled = false;
    /// Off, the particles keep their size on the screen whatever the scale of the object.
    bool FollowsScale = true;
    /// Removes the object once it has stopped.
    bool DestroysObject = false;
    /// Raised when emission has ended and the last particle can no longer be alive.
    Event<> Stopped;

    /// Starts emitting from the beginning; particles already out live on.
    void Play(Reach reach = Reach::Children);
    /// Stops emitting; particles already out live on.
    void Stop(Reach reach = Reach::Children);
    void Clear(Reach reach = Reach::Children);
    bool IsPlaying() const { return _isPlaying; }

    void Draw(Painter& painter) override;
    void DrawOnCanvas(Painter& painter, const Affine& toWorld, float alpha) override;
    void Expose(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void ForEach(Reach reach, void (ParticleSystem::*operation)(Reach));
    bool SortsItself() const;
    /// From the particles' pixels to the world, for an emitter at the origin.
    Affine PixelsToWorld() const;
    void Paint(Painter& painter, float alpha);
    void PaintParticle(Painter& painter, const Particle& particle, const Affine& toWorld, float alpha) const;

    ParticleCloud _cloud;
    bool _isPlaying = false;
    /// Negative during the delay.
    float _time = 0;
    float _emitUntil = 0;
};

}  // namespace Engine
