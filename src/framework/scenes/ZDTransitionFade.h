#pragma once

#include "framework/scenes/ZDTransitionBase.h"

namespace Zendal3D {

/// Fades to a colour, changes the scene, and fades back.
class ZDTransitionFade final : public ZDTransitionBase {
public:
    static Ref<ZDTransitionFade> Create(std::string sceneName, float duration, Color fadeColor);

private:
    Routine DoTransition() override;
    Routine Fade(float from, float to);

    float _duration = 1;
    Color _fadeColor = Color::Black();
};

}  // namespace Zendal3D
