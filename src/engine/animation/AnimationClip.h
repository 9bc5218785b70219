#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Keys.h"

namespace Engine {

/// What a track drives. `Field` stands for any template field of a component.
enum class ClipProperty { X, Y, Angle, Turn, ScaleX, ScaleY, Opacity, Color, Sprite, Active, Width, Height, Field };

/// The keys of one property of one descendant.
struct ClipTrack {
    std::string path;
    ClipProperty property;
    std::string component;
    std::string field;
    Keys keys;
};

/// A moment at which a clip calls a method of the components beside its player.
struct ClipEvent {
    float time = 0;
    std::string method;
    std::string argument;
};

/// Keyed properties over time, read from the notation of docs/motion.md.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    /// Seconds between the siblings that one starred track drives.
    float stagger = 0;
    /// The clip that follows by itself.
    std::string next;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    static AnimationClip Parse(std::string_view name, const JsonData& json);
};

}  // namespace Engine
