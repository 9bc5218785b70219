#pragma once

#include <cmath>

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Scales a root canvas so that it is as wide or as tall as the design, whatever the screen.
class CanvasScaler final : public Component {
public:
    Vec2 ReferenceResolution{1080, 1920};
    /// 0 matches the width, 1 the height.
    float MatchWidthOrHeight = 0;

    float ScaleFor(Vec2 pixels) const {
        const Vec2 ratio = pixels / ReferenceResolution;
        return std::pow(ratio.x, 1 - MatchWidthOrHeight) * std::pow(ratio.y, MatchWidthOrHeight);
    }

    void Expose(Fields& fields) override {
        fields("reference", ReferenceResolution);
        fields("match", MatchWidthOrHeight);
    }
};

}  // namespace Engine
