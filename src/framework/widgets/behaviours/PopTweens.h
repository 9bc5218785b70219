#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Zendal3D::PopTweens {

/// Activates an object and grows it from nothing, while its canvas group fades in from where it is.
Tween In(GameObject& node, float scale = 1);
/// Shrinks and fades an object away, and then deactivates it.
Tween Out(GameObject& node);

}  // namespace Zendal3D::PopTweens
