#pragma once

#include "engine/core/Enum.h"

namespace Engine {

/// The standard easing functions. `Step` holds the old value until the very end.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, OutFlash,
           Step);

/// How far the back eases swing out: about a tenth of the way.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased progress at `t`, which runs from 0 to 1. Exact at both ends.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace Engine
