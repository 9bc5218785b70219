#pragma once

#include <functional>
#include <vector>

#include "match3/model/elements/ElementData.h"

namespace Game {

class TilePage;

/// How a reshuffle finds a playable board: it rearranges the free pieces among their own cells, and recolours them
/// when that alone does not help, until the page shows a move. The board's reshuffle and the check of a level's
/// start both follow it, so a level is refused exactly when the game could never deal it a move.
class ShuffleSearch {
public:
    /// Tries without recolouring, tries with the generator's colours, and tries in all before it gives up.
    static constexpr int kPlainTries = 100;
    static constexpr int kGeneratorTries = 200;
    static constexpr int kMaxTries = 300;

    /// Swaps the places of pieces `x` and `y` of the list, in the page and in whatever shows it.
    using Exchange = std::function<void(size_t x, size_t y)>;

    /// Whether the element is one that a reshuffle moves: a free normal piece on the played window; with the booster,
    /// a free special piece too.
    static bool IsShuffled(const TilePage& page, const ElementData& element, bool useBooster);
    /// The pieces of the page that a reshuffle moves, in reading order.
    static std::vector<ElementPtr> Pieces(const TilePage& page, bool useBooster);
    /// Rearranges `pieces` until the page is playable: without the booster a board with a move and no ready match,
    /// with it a board with either. Answers the try that gave it, or 0 when none of the tries did; the page then
    /// keeps the last try.
    static int Run(TilePage& page, const std::vector<ElementPtr>& pieces, bool useBooster, const Exchange& exchange);
};

}  // namespace Game
