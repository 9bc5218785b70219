/*
 * Wraps a world text component in a node and passes its text, font, colour and anchor through.
 * Each accessor goes through GetTextMesh, so even a getter adds the component to a node that lacks
 * one. The node keeps no copy of the values, so a change made on the component itself is seen here
 * too.
 */
#pragma once

#include "engine/text/TextMesh.h"
#include "framework/widgets/ZDNode.h"

namespace Zendal3D {

/// A node around a text in the world.
class ZDTextMesh : public ZDNode {
public:
    static Ref<ZDTextMesh> CreateWithSystemFont(std::string text, std::string fontName, int fontSize,
                                                std::string_view name = {}) {
        Ref<ZDTextMesh> node = CreateWidget<ZDTextMesh>(name, "ZDTextMesh");
        node->InitWithSystemFont(std::move(text), std::move(fontName), fontSize);
        return node;
    }

    // Sets the character size and the anchor as well, so a different anchor must be chosen after
    // this call.
    void InitWithSystemFont(std::string text, std::string fontName, int fontSize) {
        constexpr float kCharacterSize = 0.1f;
        TextMesh& mesh = GetTextMesh();
        mesh.CharacterSize = kCharacterSize;
        mesh.Anchor = TextAnchor::MiddleCenter;
        mesh.FontName = std::move(fontName);
        mesh.FontSize = fontSize;
        mesh.SetText(std::move(text));
    }

    /// Added on first use.
    TextMesh& GetTextMesh() { return *Node().GetOrAdd<TextMesh>(); }
    Color GetColor() { return GetTextMesh().GetColor(); }
    void SetColor(Color color) { GetTextMesh().SetColor(color); }
    TextAnchor GetTextAnchor() { return GetTextMesh().Anchor; }
    void SetTextAnchor(TextAnchor anchor) { GetTextMesh().Anchor = anchor; }
    const std::string& GetText() { return GetTextMesh().GetText(); }
    void SetText(std::string text) { GetTextMesh().SetText(std::move(text)); }
};

}  // namespace Zendal3D
