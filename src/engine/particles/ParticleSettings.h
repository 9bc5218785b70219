#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {

/// A value that each particle draws for itself.
struct Range {
    float min = 0;
    float max = 0;

    Range(float value = 0) : min(value), max(value) {}
    Range(float low, float high) : min(low), max(high) {}

    /// A number or "a..b". Throws on anything else.
    static Range Parse(std::string_view text);
};

/// A range, or the list of its two ends.
void ReadField(const JsonData& json, Range& range, const FieldContext& context);

/// A number of particles released together.
struct Burst {
    float time = 0;
    Range count;
};

/// Counts as a line of keys: "12 4..6@.2".
void ReadField(const JsonData& json, std::vector<Burst>& bursts, const FieldContext& context);

/// A field that takes one value or a list to pick from.
template <class T>
struct Choice {
    std::vector<T> options;
};

template <class T>
void ReadField(const JsonData& json, Choice<T>& choice, const FieldContext& context) {
    ReadField(json.IsArray() ? json : JsonData::NewArray(JsonData::Items(1, json)), choice.options, context);
}

/// What a particle effect looks like, in pixels, seconds and degrees. docs/motion.md describes each field.
struct ParticleSettings {
    std::vector<Burst> bursts;
    float rate = 0;
    /// Particles for each hundred pixels that the emitter moves.
    float trail = 0;
    /// Negative to follow from the rest: see EmitSeconds.
    float duration = -1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    int maxParticles = 500;

    Range life = 1;
    Range speed;
    Range size = 40;
    float direction = 90;
    float spread = 360;
    Range radius;
    Vec2 box{};
    float gravity = 0;
    float drag = 0;
    Range rotation;
    Range spin;
    Range flutter;
    bool align = false;
    bool flipbook = false;
    bool world = false;

    Choice<SpritePtr> sprites;
    Choice<Color> colors;
    std::optional<AnimationCurve> grow;
    std::optional<AnimationCurve> fade;

    /// How long one round of emission lasts.
    float EmitSeconds() const;
    bool StaysBehind() const { return world || trail > 0; }
    float ScaleAt(float age) const { return grow ? grow->Evaluate(age) : 1; }
    float OpacityAt(float age) const;

    void Expose(Fields& fields);
};

}  // namespace Engine
