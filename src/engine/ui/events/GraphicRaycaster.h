#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Makes the graphics of the canvas on its object touchable.
class GraphicRaycaster final : public Component {
public:
    using Hits = std::vector<Ref<GameObject>>;

    /// The graphics of this canvas under a point of the screen, topmost first.
    Hits Raycast(Vec2 screenPoint) const;

private:
    void Collect(GameObject& node, Vec2 worldPoint, Hits& hits) const;
};

}  // namespace Engine
