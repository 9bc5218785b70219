#pragma once

#include <cmath>

#include "engine/ui/Shadow.h"

namespace Engine {

/// Draws a round outline behind a graphic, as wide as the x of its distance.
class Outline : public Shadow {
public:
    void ModifyMesh(Mesh& mesh) override { mesh.AddOutline(DrawnColor(), std::abs(EffectDistance.x)); }

    /// The first shadow on an object that is not an outline.
    static Shadow* PlainShadowOn(const GameObject& node) {
        for (const auto& shadow : node.GetAll<Shadow>()) {
            if (!dynamic_cast<Outline*>(&*shadow)) {
                return &*shadow;
            }
        }
        return nullptr;
    }
};

}  // namespace Engine
