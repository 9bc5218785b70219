#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh, at first a square of one unit, with its material's main texture.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer();

    Mesh Shape;

    void Draw(Painter& painter) override;
};

}  // namespace Engine
