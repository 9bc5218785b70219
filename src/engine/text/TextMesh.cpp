/*
 * Draws a text in the world from a mesh that it keeps between draws. Draw builds only when the
 * text, style, paint or MaxWidth has changed or the glyph atlas has gone stale. The mesh is laid
 * out in points, which Draw then scales to the object's units.
 */
#include "engine/text/TextMesh.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace Engine {

Vec2 TextMesh::Size() const {
    return TextLayout::Measure(_text, Style()) * UnitsPerPoint();
}

void TextMesh::Draw(Painter& painter) {
    Recipe recipe{_text, Style(), Paint, MaxWidth};
    if (recipe != _built || GlyphAtlas::IsStale(_mesh)) {
        // Stored before the size shrinks to MaxWidth, or it would differ from the next call's
        // recipe and force a build each time. Type of 40 that measures 200 wide is set at 20 for a
        // MaxWidth of 100.
        _built = recipe;
        if (const float width = MaxWidth > 0 ? TextLayout::Measure(_text, recipe.style).x : 0; width > MaxWidth) {
            recipe.style.size *= MaxWidth / width;
        }
        TextLayout(_text, recipe.style, {}).BuildMesh(_mesh, Paint);
    }
    // CharacterSize only scales the matrix, so changing it needs no new mesh.
    Affine toWorld = Node().LocalToWorld();
    toWorld.x *= UnitsPerPoint();
    toWorld.y *= UnitsPerPoint();
    painter.Draw(_mesh, toWorld, SharedMaterial().get());
}

void TextMesh::Expose(Fields& fields) {
    Renderer::Expose(fields);
    fields("text", _text);
    fields("font", FontName);
    fields("fontSize", FontSize);
    fields("characterSize", CharacterSize);
    fields("lineSpacing", LineSpacing);
    fields("anchor", Anchor);
    fields("maxWidth", MaxWidth);
    fields("color", Paint.color);
    fields("outlineColor", Paint.outlineColor);
    fields("outlineWidth", Paint.outlineWidth);
    fields("shadowColor", Paint.shadowColor);
    fields("shadowOffset", Paint.shadowOffset);
}

TextStyle TextMesh::Style() const {
    return {FontName, static_cast<float>(FontSize), LineSpacing, Anchor, false};
}

}  // namespace Engine
