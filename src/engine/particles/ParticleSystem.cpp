/*
 * Runs a particle effect off one clock. Play sets the clock and the end of emission, Stop brings
 * that end forward, and Update moves the clock and finishes the effect without advancing the
 * cloud. The cloud catches up with the clock in Paint, reached through Draw or DrawOnCanvas, so
 * the end is worked out from times and not from the particles left.
 */
#include "engine/particles/ParticleSystem.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

constexpr std::string_view kDefaultPicture = "fx_glow";

/// A flipbook goes by age, anything else by the particle's own draw.
SpritePtr SpriteOf(const ParticleSettings& settings, const Particle& particle) {
    const std::vector<SpritePtr>& sprites = settings.sprites.options;
    if (sprites.empty()) {
        return Pictures::Get(kDefaultPicture);
    }
    // With 4 pictures, an age of 0.5 in a life of 2 gives frame 1. An age equal to the life gives
    // 4, which the modulo below wraps to 0 instead of reading past the end.
    const auto frame = static_cast<size_t>(particle.age / particle.life * static_cast<float>(sprites.size()));
    return sprites[(settings.flipbook ? frame : particle.pick) % sprites.size()];
}

Color ColorOf(const ParticleSettings& settings, const Particle& particle) {
    // Other bits than those that pick the picture, so that every picture comes in every colour.
    const std::vector<Color>& colors = settings.colors.options;
    return colors.empty() ? Color::White() : colors[(particle.pick >> 8) % colors.size()];
}

}  // namespace

// Each system below gets Reach::Self, so it does not walk its own subtree; otherwise deeper
// systems would be handled more than once.
void ParticleSystem::ForEach(Reach reach, void (ParticleSystem::*operation)(Reach)) {
    if (reach == Reach::Self) {
        return;
    }
    for (const Ref<ParticleSystem>& system : Node().GetAllInChildren<ParticleSystem>()) {
        if (system != this) {
            (*system.*operation)(Reach::Self);
        }
    }
}

void ParticleSystem::Play(Reach reach) {
    _isPlaying = true;
    _time = -Settings.delay;
    _emitUntil = Settings.loop ? std::numeric_limits<float>::infinity() : Settings.EmitSeconds();
    _cloud.Restart(Settings);
    ForEach(reach, &ParticleSystem::Play);
}

void ParticleSystem::Stop(Reach reach) {
    // The minimum keeps a later Stop from prolonging emission. During the delay, say at -0.5 with
    // a longest life of 2, the end becomes -2, so the test in Update passes once the clock reaches
    // 0.
    _emitUntil = std::min(_emitUntil, _time > 0 ? _time : -Settings.life.max);
    ForEach(reach, &ParticleSystem::Stop);
}

void ParticleSystem::Clear(Reach reach) {
    _cloud.Clear();
    ForEach(reach, &ParticleSystem::Clear);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnAwake) {
        Play(Reach::Self);
    }
}

// Stopped is not raised here and DestroysObject has no effect: both belong to an end reached in
// Update.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _isPlaying = false;
    _cloud.Clear();
}

void ParticleSystem::Update() {
    if (!_isPlaying) {
        return;
    }
    _time += IsUnscaled ? Time::RealDelta() : Time::Delta();
    if (_time < _emitUntil + Settings.life.max) {
        return;
    }
    // A system below with a finite end holds this one open, and the test repeats each frame; a
    // looping one does not, as it could hold it forever.
    const auto isBusy = [this](const Ref<ParticleSystem>& system) {
        return system != this && system->_isPlaying && std::isfinite(system->_emitUntil);
    };
    if (std::ranges::none_of(Node().GetAllInChildren<ParticleSystem>(), isBusy)) {
        // Cleared before the event runs, so that a handler that calls Play leaves the system
        // playing.
        _isPlaying = false;
        _cloud.Clear();
        Stopped.Run();
        if (DestroysObject) {
            Node().Destroy();
        }
    }
}

bool ParticleSystem::SortsItself() const {
    return SortingLayerName() != SortingLayer::kDefault || !Canvas::Of(Node());
}

void ParticleSystem::Draw(Painter& painter) {
    if (_isPlaying && SortsItself()) {
        Paint(painter, 1);
    }
}

void ParticleSystem::DrawOnCanvas(Painter& painter, const Affine&, float alpha) {
    if (_isPlaying && !SortsItself()) {
        Paint(painter, alpha);
    }
}

Affine ParticleSystem::PixelsToWorld() const {
    const Ref<Canvas> canvas = Canvas::Of(Node());
    // What has been left behind must not swing about as the emitter turns, grows or shrinks.
    if (!FollowsScale || Settings.StaysBehind()) {
        const float pixel = canvas ? canvas->Root().Node().WorldScale().x : 1 / kPixelsPerUnit;
        return {{pixel, 0}, {0, pixel}, {}};
    }
    const Affine& own = Node().LocalToWorld();
    const float pixel = canvas ? 1 : 1 / kPixelsPerUnit;
    return {own.x * pixel, own.y * pixel, {}};
}

void ParticleSystem::Paint(Painter& painter, float alpha) {
    Affine toWorld = PixelsToWorld();
    const Vec2 emitter = Node().Position();
    toWorld.origin = Settings.StaysBehind() ? Vec2() : emitter;
    // Particles that stay behind are placed in pixels from the world's origin, so the emitter
    // moves among them: at 0.01 units a pixel, x = 2 becomes 200. Otherwise the emitter sits at
    // zero and the matrix's origin carries the particles along.
    _cloud.Advance(Settings, _time, _emitUntil, Settings.StaysBehind() ? toWorld.Inverse().Point(emitter) : Vec2());
    for (const Particle& particle : _cloud.Particles()) {
        PaintParticle(painter, particle, toWorld, alpha);
    }
}

void ParticleSystem::PaintParticle(Painter& painter, const Particle& particle, const Affine& toWorld,
                                   float alpha) const {
    const SpritePtr sprite = SpriteOf(Settings, particle);
    if (!sprite) {
        return;
    }
    const float age = particle.age / particle.life;
    const float width = particle.size * Settings.ScaleAt(age);
    const Vec2 size(width, width * sprite->Size().y / sprite->Size().x);
    const Color color = ColorOf(Settings, particle);
    // A velocity at 90 degrees adds no turn, so a picture drawn pointing up leads with its top.
    const float heading = Settings.align ? AngleOf(particle.velocity) - 90 : 0;
    const Vec3 degrees(0, 360 * particle.flutter * particle.age, particle.rotation + heading);

    Mesh& mesh = painter.ScratchMesh();
    mesh.AddSprite(*sprite, Rect::Around({}, size), color.WithAlpha(color.a * alpha * Settings.OpacityAt(age)));
    painter.Draw(mesh, toWorld * Affine::Placing(particle.position, degrees, Vec2(1)), SharedMaterial().get());
}

void ParticleSystem::Expose(Fields& fields) {
    Renderer::Expose(fields);
    Settings.Expose(fields);
    fields("auto", PlayOnAwake);
    fields("unscaled", IsUnscaled);
    fields("scaled", FollowsScale);
    fields("destroy", DestroysObject);
}

}  // namespace Engine
