/*
 * Measures and draws a string through memos, one for the layout and one for the preferred size on
 * each axis. PreferredSize and Layout, which FillMesh draws from, go through Recall, which
 * computes only when its inputs differ from the stored ones.
 */
#include "engine/ui/Text.h"

#include <cmath>

namespace Engine {

// The memo's box starts empty, so the first call computes. The memo keeps Style as set, not the
// adjusted copy; otherwise a maxSize of 0 would not compare equal and the next call would compute
// again.
template <class Result, class Compute>
const Result& Text::Recall(Memo<Result>& memo, Rect box, Compute compute) {
    if (memo.box != box || memo.text != _text || memo.style != Style) {
        TextStyle style = Style;
        style.maxSize = style.maxSize > 0 ? style.maxSize : style.size;
        memo = {_text, Style, box, compute(style)};
    }
    return memo.result;
}

float Text::PreferredSize(Axis axis) {
    // Only a wrapped height depends on the rectangle; a width of 0 keeps the other results when it
    // is resized.
    const float width = axis == kVertical && Style.wrap ? GetRectTransform().LocalRect().Width() : 0;
    // Rounded up, so that a rectangle of this width never wraps the text.
    return Recall(_preferred[axis], Rect::FromSize({}, {width, 0}),
                  [&](const TextStyle& style) { return std::ceil(TextLayout::Measure(_text, style, width)[axis]); });
}

const TextLayout& Text::Layout() {
    const Rect box = GetRectTransform().LocalRect();
    return Recall(_layout, box, [&](const TextStyle& style) { return TextLayout(_text, style, box); });
}

void Text::FillMesh(Mesh& mesh, Rect) {
    if (!_text.empty()) {
        Layout().BuildMesh(mesh, {.color = GetColor()});
    }
}

void Text::Expose(Fields& fields) {
    Graphic::Expose(fields);
    fields("text", _text);
    fields("font", Style.font);
    fields("size", Style.size);
    fields("align", Style.anchor);
    fields("wrap", Style.wrap);
    fields("truncate", Style.truncate);
    fields("rich", Style.richText);
    fields("bestFit", Style.bestFit);
    fields("minSize", Style.minSize);
    fields("maxSize", Style.maxSize);
    fields("lineSpacing", Style.lineSpacing);
}

}  // namespace Engine
