/*
 * Ranks the board's colour groups by size, largest first; groups of equal size keep the order in
 * which `GroupByColor` returned them.
 */
#include "match3/model/machines/PowerBoxMatch.h"

#include "match3/model/specials/RainbowSweep.h"

namespace Game {

void PowerBoxMatch::ColorClassifyElements(const TilePageLayer& board) {
    for (const RainbowSweep::Candidates& color : RainbowSweep::GroupByColor(board, true)) {
        _allElements.push_back(color.Pieces);
    }
    std::ranges::stable_sort(_allElements, std::greater(), &Pieces::size);
    if (!_allElements.empty()) {
        _maxColor = _allElements.front().front()->Data().Color;
    }
}

}  // namespace Game
