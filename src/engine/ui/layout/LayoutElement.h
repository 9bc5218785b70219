#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Overrides how the layout around it treats its object.
class LayoutElement final : public UiComponent {
public:
    bool IgnoreLayout = false;
    /// A negative size leaves that direction to the object's other components.
    Vec2 Preferred{-1, -1};

    void Expose(Fields& fields) override {
        fields("ignore", IgnoreLayout);
        fields("preferred", Preferred);
    }
};

}  // namespace Engine
