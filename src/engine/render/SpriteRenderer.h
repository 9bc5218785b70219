#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

NAMED_ENUM(SpriteDrawMode, Simple = 0, Sliced = 1, Tiled = 2);

/// Draws a sprite in the world, with its pivot at the object.
class SpriteRenderer final : public Renderer {
public:
    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    bool FlipX = false;
    bool FlipY = false;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// What a sliced or tiled sprite is stretched to; the sprite's own size until it is set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }
    /// What it covers, in its object's space.
    Rect LocalBounds() const override;

    void Draw(Painter& painter) override;
    void Expose(Fields& fields) override;

private:
    SpritePtr _sprite;
    Color _color{1, 1, 1, 1};
    std::optional<Vec2> _size;
};

}  // namespace Engine
