#pragma once

#include "engine/ui/MeshEffect.h"

namespace Engine {

/// Draws a shifted copy in one colour behind a graphic.
class Shadow : public MeshEffect {
public:
    Color EffectColor{0, 0, 0, 0.5f};
    Vec2 EffectDistance{1, -1};

    void ModifyMesh(Mesh& mesh) override { mesh.AddShadow(DrawnColor(), EffectDistance); }

    void Expose(Fields& fields) override {
        fields("color", EffectColor);
        fields("distance", EffectDistance);
    }

protected:
    virtual Color DrawnColor() const { return EffectColor; }
};

}  // namespace Engine
