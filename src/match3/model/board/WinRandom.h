#pragma once

#include <map>
#include <vector>

#include "match3/model/Vocabulary.h"

namespace Game {

/// Colours the pieces that fall in once the level is won: never three alike in a column, so that the board calms down.
class WinRandom {
public:
    ElementColor RandomColor(int col);
    /// The five main colours, without the given one.
    static std::vector<ElementColor> GetRandomGroup(ElementColor color);

private:
    struct Run {
        ElementColor Color = ElementColor::None;
        int Length = 0;
    };

    std::map<int, Run> _colorMap;
};

}  // namespace Game
