/*
 * Reads an effect's settings from JSON and answers two questions about them: how opaque a particle
 * is at a given age, and how long emission lasts. Ranges and bursts have compact text forms, which
 * the ReadField overloads turn into values for the fields that Expose lists.
 */
#include "engine/particles/ParticleSettings.h"

#include <algorithm>

namespace Engine {

Range Range::Parse(std::string_view text) {
    // The dots are looked for from the second character on, so that ".4...8" is 0.4 to 0.8.
    const size_t dots = text.find("..", 1);
    const auto low = ParseKeyValue(text.substr(0, dots));
    // Without dots both ends are the same number: "3" is 3 to 3, while "3..5" is 3 to 5.
    const auto high = dots == std::string_view::npos ? low : ParseKeyValue(text.substr(dots + 2));
    if (!low || !high) {
        Detail::ThrowExpected("a number or a range", text);
    }
    return {low->x, high->x};
}

void ReadField(const JsonData& json, Range& range, const FieldContext&) {
    // In an array only the first and last elements count, so a single element serves as both ends.
    range = json.IsArray() ? Range(json[0].AsFloat(), json[json.Count() - 1].AsFloat()) : Range::Parse(LineOf(json));
}

void ReadField(const JsonData& json, std::vector<Burst>& bursts, const FieldContext&) {
    // Reading again replaces the earlier bursts instead of adding to them.
    bursts.clear();
    for (const Key& key : ParseKeys(LineOf(json), 0)) {
        bursts.push_back({key.time, Range::Parse(key.text)});
    }
}

float ParticleSettings::OpacityAt(float age) const {
    constexpr float kFadingShare = 0.4f;
    // Age is a share of the life here. Without a curve the fade fills the last 0.4 of it: at 0.8
    // the ease gets 0.2 / 0.4 = 0.5.
    return Clamp01(fade ? fade->Evaluate(age) : Evaluate(Ease::InOutSine, (1 - age) / kFadingShare));
}

void ParticleSettings::Expose(Fields& fields) {
    fields("sprite", sprites);
    fields("burst", bursts);
    fields("rate", rate);
    fields("trail", trail);
    fields("duration", duration);
    fields("delay", delay);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("max", maxParticles);
    fields("life", life);
    fields("speed", speed);
    fields("size", size);
    fields("direction", direction);
    fields("spread", spread);
    fields("radius", radius);
    fields("box", box);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("flutter", flutter);
    fields("align", align);
    fields("flipbook", flipbook);
    fields("world", world);
    fields("color", colors);
    fields("grow", grow);
    fields("fade", fade);
}

float ParticleSettings::EmitSeconds() const {
    // A negative duration means that none was set, whereas 0 is a real value.
    if (duration >= 0) {
        return duration;
    }
    if (rate > 0 || trail > 0 || loop || bursts.empty()) {
        return 1;
    }
    // Only bursts are left, and at least one, as the maximum requires. Bursts at 0 and 0.3 give
    // 0.3, just long enough for the last.
    return std::ranges::max(bursts, {}, &Burst::time).time;
}

}  // namespace Engine
