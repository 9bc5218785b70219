#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutSource.h"

namespace Engine {

/// Shows a string in a rectangle. It is shaped only when it is drawn or measured, and again only once the string,
/// the style or the rectangle has changed.
class Text : public Graphic, public LayoutSource {
public:
    Text() { RaycastTarget = false; }

    /// With best fit, a `maxSize` of 0 stands for `size`.
    TextStyle Style{.maxSize = 0};

    const std::string& GetText() const { return _text; }
    virtual void SetText(std::string_view text) { _text = text; }
    int FontSize() const { return static_cast<int>(Style.size); }
    void SetFontSize(int size) { Style.size = static_cast<float>(size); }

    /// The width of the text when it is not wrapped.
    float PreferredWidth() { return PreferredSize(kHorizontal); }
    /// The height of the text at the rectangle's width.
    float PreferredHeight() { return PreferredSize(kVertical); }
    float PreferredSize(Axis axis) override;
    const TextLayout& Layout();

    void Expose(Fields& fields) override;

protected:
    void FillMesh(Mesh& mesh, Rect area) override;
    bool StaysInRect() const override { return false; }

private:
    /// A result with everything that it depends on.
    template <class Result>
    struct Memo {
        std::string text;
        TextStyle style;
        std::optional<Rect> box;
        Result result{};
    };

    template <class Result, class Compute>
    const Result& Recall(Memo<Result>& memo, Rect box, Compute compute);

    std::string _text;
    Memo<TextLayout> _layout;
    Memo<float> _preferred[2];
};

}  // namespace Engine
