#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A text in UTF-16 with its tags taken out, and what they said about each unit.
struct Markup {
    struct Look {
        std::optional<Color> color;
        /// 0 is the text's own size.
        float size = 0;
    };

    std::u16string text;
    std::vector<Look> looks;

    /// Anything that is not a known tag stays as it is written.
    static Markup Parse(std::string_view source, bool readTags);
};

}  // namespace Engine
