/*
 * Draws the mesh in the object's own space, and draws nothing without a material.
 */
#include "engine/render/shapes/MeshRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/GameObject.h"

namespace Engine {

MeshRenderer::MeshRenderer() {
    Shape.AddRect(Rect::Around(Vec2(0), Vec2(1)), {{0, 0}, {1, 1}}, {1, 1, 1, 1});
}

void MeshRenderer::Draw(Painter& painter) {
    if (const Material* material = SharedMaterial().get()) {
        // Overwrites the shape's own texture at each draw, so that a changed material shows.
        Shape.texture = material->MainTexture;
        painter.Draw(Shape, Node().LocalToWorld(), material);
    }
}

}  // namespace Engine
