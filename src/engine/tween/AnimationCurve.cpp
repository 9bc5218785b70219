/*
 * Reads a curve from a line that holds either one ease name or key frames over the times 0 to 1.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace Engine {

AnimationCurve AnimationCurve::Parse(std::string_view line) {
    AnimationCurve curve(ParseEnum<Ease>(line).value_or(Ease::Linear));
    // A lone ease name also comes back as a key, since no key precedes it, but its text is no
    // value, which tells the two forms apart.
    Keys keys = ParseKeys(line, 1);
    if (!keys.empty() && std::ranges::all_of(keys, [](const Key& key) { return !!ParseKeyValue(key.text); })) {
        curve._keys = std::make_shared<const Keys>(std::move(keys));
    } else if (!ParseEnum<Ease>(line)) {
        Detail::ThrowExpected("an ease or a line of keys", line);
    }
    return curve;
}

void ReadField(const JsonData& json, AnimationCurve& curve, const FieldContext&) {
    curve = AnimationCurve::Parse(LineOf(json));
}

}  // namespace Engine
