/*
 * Draws a column's next colour from the rules' generator and remembers the column's current run.
 */
#include "match3/model/board/WinRandom.h"

#include "engine/core/Random.h"

namespace Game {

ElementColor WinRandom::RandomColor(int col) {
    constexpr int kLongestRun = 2;
    Run& run = _colorMap[col];
    // After Red twice the run is {Red, 2}, so Red is left out; a Blue then starts again at {Blue,
    // 1}.
    const auto colors = GetRandomGroup(run.Length == kLongestRun ? run.Color : ElementColor::None);
    const ElementColor color = Random::Rules().Pick(colors);
    run = {color, color == run.Color ? run.Length + 1 : 1};
    return color;
}

std::vector<ElementColor> WinRandom::GetRandomGroup(ElementColor color) {
    using C = ElementColor;
    std::vector<ElementColor> colors = {C::Red, C::Green, C::Yellow, C::Blue, C::Purple};
    std::erase(colors, color);
    return colors;
}

}  // namespace Game
