#pragma once

#include <string>

#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ZDNode.h"

namespace Zendal3D {

/// A node around a plain text of the interface. The text and its effects are added on first use.
class ZDText : public ZDNode {
public:
    static Ref<ZDText> Create(std::string_view textString, std::string_view name = {}) {
        Ref<ZDText> node = CreateWidget<ZDText>(name, "ZDText");
        node->Init(textString);
        return node;
    }

    virtual void Init(std::string_view textString) { SetTextString(textString); }

    const std::string& TextString() { return GetText().GetText(); }
    void SetTextString(std::string_view text) { GetText().SetText(text); }
    Text& GetText() { return *Node().GetOrAdd<Text>(); }
    Outline& GetOutline() { return *Node().GetOrAdd<Outline>(); }

    Shadow& GetShadow() {
        Shadow* shadow = Outline::PlainShadowOn(Node());
        return shadow ? *shadow : *Node().Add<Shadow>();
    }

    int FontSize() { return GetText().FontSize(); }
    void SetFontSize(int size) { GetText().SetFontSize(size); }
    float LineSpacing() { return GetText().Style.lineSpacing; }
    void SetLineSpacing(float spacing) { GetText().Style.lineSpacing = spacing; }
    const std::string& FontName() { return GetText().Style.font; }
    void SetFontName(std::string_view key) { GetText().Style.font = key; }
    /// Whether lines break at the rectangle's width.
    bool HorizontalWrapMode() { return GetText().Style.wrap; }
    void SetHorizontalWrapMode(bool wrap) { GetText().Style.wrap = wrap; }
    /// Whether lines below the rectangle are left out.
    bool VerticalWrapMode() { return GetText().Style.truncate; }
    void SetVerticalWrapMode(bool truncate) { GetText().Style.truncate = truncate; }

    float Opacity() override { return GetText().Alpha(); }
    void SetOpacity(float opacity) override { GetText().SetAlpha(opacity); }
};

}  // namespace Zendal3D
