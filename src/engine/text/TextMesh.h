#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextStyle.h"

namespace Engine {

/// Draws a text in the world. Its type is FontSize × CharacterSize / 10 units high, and the lengths of its
/// paint and MaxWidth are in the points of FontSize.
class TextMesh final : public Renderer {
public:
    std::string FontName;
    int FontSize = 40;
    float CharacterSize = 0.1f;
    float LineSpacing = 1;
    /// The point of the text that lies at the object.
    TextAnchor Anchor = TextAnchor::MiddleCenter;
    /// Above 0, a wider text is set in smaller type.
    float MaxWidth = 0;
    TextPaint Paint;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color GetColor() const { return Paint.color; }
    void SetColor(Color color) { Paint.color = color; }
    /// In its object's space.
    Vec2 Size() const;

    void Draw(Painter& painter) override;
    void Expose(Fields& fields) override;

private:
    /// What a mesh was built from.
    struct Recipe {
        std::string text;
        TextStyle style;
        TextPaint paint;
        float maxWidth = 0;

        bool operator==(const Recipe&) const = default;
    };

    TextStyle Style() const;
    float UnitsPerPoint() const { return CharacterSize / 10; }

    std::string _text;
    Recipe _built;
    Mesh _mesh;
};

}  // namespace Engine
