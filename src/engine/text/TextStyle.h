#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace Engine {

NAMED_ENUM(TextAnchor, UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);

/// What decides where the glyphs of a text go. Lengths are in the units of the box that the text is set in.
struct TextStyle {
    /// A catalogue key. Empty, or a font that is not shipped, means the default font.
    std::string font;
    float size = 40;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    /// Breaks lines at the width of the box.
    bool wrap = true;
    /// Leaves out the lines below the box, but never the first.
    bool truncate = false;
    /// Reads <color=#RRGGBB>, <color=name> and <size=N>, and drops <b> and <i>.
    bool richText = true;
    /// Uses the largest whole size from `minSize` to `maxSize` at which the text fits the box, in place of `size`. A
    /// text that does not wrap may then break once, where the box has the height for one line more.
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;

    bool operator==(const TextStyle&) const = default;
};

/// How the glyphs of a text are painted. The shadow is that of the outlined shape.
struct TextPaint {
    Color color{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{};

    bool operator==(const TextPaint&) const = default;
};

}  // namespace Engine
