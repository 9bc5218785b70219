#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

class JsonData;
struct FieldContext;

inline constexpr float kPixelsPerUnit = 100;

/// The margins of a sprite that keep their size when it is stretched, in pixels.
struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Border operator*(float factor) const { return {left * factor, bottom * factor, right * factor, top * factor}; }
    bool operator==(const Border&) const = default;
};

/// Reads [left, bottom, right, top], or one number for all four.
void ReadField(const JsonData& json, Border& value, const FieldContext& context);

/// A rectangle of a texture, with the pivot, border and scale at which it is drawn.
struct Sprite {
    std::string name;
    TexturePtr texture;
    /// In pixels of the texture.
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    Border border;
    float pixelsPerUnit = kPixelsPerUnit;

    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kPixelsPerUnit, Border border = {});
    /// A sprite over the whole texture, named after it; none for no texture.
    static std::shared_ptr<Sprite> Whole(const TexturePtr& texture, Vec2 pivot = {0.5f, 0.5f},
                                         float pixelsPerUnit = kPixelsPerUnit, Border border = {});
    /// The shared sprite of a picture, by key or file name; this is how templates name one.
    static std::shared_ptr<Sprite> Load(std::string_view name);
    /// The shared plain white sprite.
    static const std::shared_ptr<Sprite>& White();

    /// In world units; a canvas shows it kPixelsPerUnit times as large.
    Vec2 Size() const { return rect.Size() / pixelsPerUnit; }
    /// What it covers when it is drawn at `size` with its pivot at the origin.
    Rect Around(Vec2 size) const { return Rect::FromSize(-size * pivot, size); }
    /// The rectangle in texture coordinates.
    Rect Uv() const;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace Engine
