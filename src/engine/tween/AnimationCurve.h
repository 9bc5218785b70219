#pragma once

#include <memory>
#include <string_view>

#include "engine/tween/Keys.h"

namespace Engine {

struct FieldContext;

/// A value over the times 0 to 1: a standard ease, or key frames. Cheap to copy.
class AnimationCurve {
public:
    AnimationCurve(Ease ease = Ease::Linear, float overshoot = kDefaultOvershoot)
        : _ease(ease), _overshoot(overshoot) {}

    /// The name of an ease, or a line of keys such as "0 1.1@.7 OutSine 1". Throws on anything else.
    static AnimationCurve Parse(std::string_view line);

    float Evaluate(float t) const { return _keys ? ValueAt(*_keys, t).x : Engine::Evaluate(_ease, t, _overshoot); }
    bool IsLinear() const { return !_keys && _ease == Ease::Linear; }

private:
    Ease _ease;
    float _overshoot;
    std::shared_ptr<const Keys> _keys;
};

void ReadField(const JsonData& json, AnimationCurve& curve, const FieldContext& context);

}  // namespace Engine
