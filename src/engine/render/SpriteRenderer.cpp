/*
 * Draws one sprite as a mesh in its object's space, which the painter then places in the world.
 * LocalBounds gives both the area that the mesh fills and the one used for visibility.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Vec2 SpriteRenderer::Size() const {
    // Without a set size or a sprite, it is one unit square.
    return _size.value_or(_sprite ? _sprite->Size() : Vec2(1));
}

Rect SpriteRenderer::LocalBounds() const {
    if (!_sprite) {
        return {};
    }
    // A simple sprite ignores the size that was set.
    return _sprite->Around(DrawMode == SpriteDrawMode::Simple ? _sprite->Size() : Size());
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!_sprite) {
        return;
    }
    Mesh& mesh = painter.ScratchMesh();
    switch (DrawMode) {
        case SpriteDrawMode::Simple: mesh.AddSprite(*_sprite, LocalBounds(), _color); break;
        case SpriteDrawMode::Sliced: mesh.AddSliced(*_sprite, LocalBounds(), _color); break;
        case SpriteDrawMode::Tiled: mesh.AddTiled(*_sprite, LocalBounds(), _color); break;
    }
    Affine toWorld = Node().LocalToWorld();
    // Turning an axis around mirrors the sprite about its pivot, which lies at the object's
    // origin.
    toWorld.x *= FlipX ? -1.f : 1.f;
    toWorld.y *= FlipY ? -1.f : 1.f;
    painter.Draw(mesh, toWorld, SharedMaterial().get());
}

void SpriteRenderer::Expose(Fields& fields) {
    Renderer::Expose(fields);
    fields("sprite", _sprite);
    fields("color", _color);
    fields("size", _size);
    fields("drawMode", DrawMode);
    fields("flipX", FlipX);
    fields("flipY", FlipY);
}

}  // namespace Engine
