#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {

/// Stops and restarts game time. Whatever runs on real time goes on.
struct ZDAnimationUtil {
    static void PauseAnimtion() { Time::SetScale(0); }
    static void ResumeAnimation() { Time::SetScale(1); }
};

}  // namespace Zendal3D
