/*
 * Reads a clip from a JSON object whose members are settings, events or animated targets. Parse
 * settles the length first, then turns each line that is no setting into keys, which become tracks
 * or, under "events", method calls. A target or key that makes no sense is reported with the
 * clip's name, and parsing goes on.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/JsonData.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// The length of a clip that neither states one nor writes a time in its lines.
constexpr float kUntimedLength = 1;

/// A name that appears twice drives two properties, the second from the second number of a pair.
constexpr struct {
    std::string_view name;
    ClipProperty property;
    // Which number of a key's value drives the property.
    int number = 0;
} kProperties[] = {
    {"x", ClipProperty::X},           {"y", ClipProperty::Y},
    {"pos", ClipProperty::X},         {"pos", ClipProperty::Y, 1},
    {"sx", ClipProperty::ScaleX},     {"sy", ClipProperty::ScaleY},
    {"scale", ClipProperty::ScaleX},  {"scale", ClipProperty::ScaleY, 1},
    {"angle", ClipProperty::Angle},   {"turn", ClipProperty::Turn},
    {"color", ClipProperty::Color},   {"opacity", ClipProperty::Opacity},
    {"sprite", ClipProperty::Sprite}, {"active", ClipProperty::Active},
    {"width", ClipProperty::Width},   {"height", ClipProperty::Height},
};

// These keys configure the clip as a whole; what is not listed here is read as a line of keys.
bool IsSetting(std::string_view key) {
    return key == "length" || key == "loop" || key == "ease" || key == "next" || key == "stagger";
}

/// Cuts what follows the last dot off `text` and answers it.
std::string_view PopWord(std::string_view& text) {
    // Without a dot, npos + 1 wraps to 0, so the whole text is the word and nothing is left.
    // "Icon.x" gives "x" and leaves "Icon".
    const size_t dot = text.rfind('.');
    const std::string_view word = text.substr(dot + 1);
    text = text.substr(0, dot == std::string_view::npos ? 0 : dot);
    return word;
}

void AddTracks(AnimationClip& clip, std::string_view target, const Keys& keys) {
    // Two dots or more mean path, component and field: "Icon.Image.fill" drives the field "fill"
    // of "Image" on "Icon". With fewer, the last word must be one of the known properties.
    const bool isField = std::ranges::count(target, '.') > 1;
    std::string_view path = target;
    const std::string_view name = PopWord(path);
    if (isField) {
        const std::string_view component = PopWord(path);
        clip.tracks.push_back(
            {std::string(path), ClipProperty::Field, std::string(component), std::string(name), keys});
        return;
    }

    const size_t before = clip.tracks.size();
    for (const auto& known : kProperties) {
        if (known.name == name) {
            clip.tracks.push_back({std::string(path), known.property, {}, {}, keys});
            // Each track has its own copy of the keys, with its number moved to x. For "pos" with
            // the pair (3, 7), the X track holds 3 and the Y track 7.
            for (Key& key : clip.tracks.back().keys) {
                key.value.x = key.value[known.number];
            }
        }
    }
    // No new track means that no row of the table matched the name.
    if (clip.tracks.size() == before) {
        Log::ContentError("clip {}: \"{}\" names no property", clip.name, target);
    } else if (name != "sprite" && !std::ranges::all_of(keys, [](auto& key) { return !!ParseKeyValue(key.text); })) {
        Log::ContentError("clip {}: a key of \"{}\" is no value and no ease", clip.name, target);
    }
}

void AddEvents(AnimationClip& clip, const Keys& keys) {
    for (const Key& key : keys) {
        const size_t open = key.text.find('(');
        // "Open(3)" calls "Open" with "3". Without the closing bracket the method is still cut at
        // the opening one, but the argument is empty.
        const bool hasArgument = open != std::string::npos && key.text.ends_with(')');
        clip.events.push_back({key.time, key.text.substr(0, open),
                               hasArgument ? key.text.substr(open + 1, key.text.size() - open - 2) : ""});
    }
}

float LengthOf(const JsonData& json) {
    if (json.Has("length")) {
        return json["length"].AsFloat();
    }
    std::optional<float> last;
    for (const auto& [key, line] : json.AsObject()) {
        // An empty optional ranks below every number, so lines without times do not count. Events
        // do: keys up to 0.5 and an event at 0.8 give a length of 0.8.
        last = IsSetting(key) ? last : std::max(last, LastWrittenTime(LineOf(line)));
    }
    return last.value_or(kUntimedLength);
}

}  // namespace

AnimationClip AnimationClip::Parse(std::string_view name, const JsonData& json) {
    // The length has to be known before the loop below, because keys are parsed against it.
    AnimationClip clip{.name = std::string(name), .length = LengthOf(json)};
    clip.loop = json["loop"].AsBool();
    clip.stagger = json["stagger"].AsFloat();
    clip.next = json["next"].AsString();
    // The ease for the clip's keys as a whole, InOutSine when the setting names none.
    const Ease ease = ParseEnum<Ease>(json["ease"].AsString()).value_or(Ease::InOutSine);

    for (const auto& [key, line] : json.AsObject()) {
        const Keys keys = IsSetting(key) ? Keys() : ParseKeys(LineOf(line), clip.length, ease);
        if (key == "events") {
            AddEvents(clip, keys);
        } else if (!keys.empty()) {
            AddTracks(clip, key, keys);
        }
    }
    return clip;
}

}  // namespace Engine
