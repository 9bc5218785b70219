/*
 * Swaps the free pieces of a page at random among their own cells until the board can be played,
 * or gives up. Pieces picks what may move; Run notes where each piece began, then repeats a pass
 * of swaps and a test of the page. A pass starts from what the last one left, and later passes
 * recolour as well. The swapping is left to the caller's exchange, which has to move both Pos
 * values, since the following checks read them.
 */
#include "match3/model/matching/ShuffleSearch.h"

#include <numeric>

#include "engine/core/Random.h"
#include "match3/model/board/TilePage.h"

namespace Game {
namespace {

void Recolor(TilePage& page, ElementData& piece, int attempt) {
    // Tries 1 to 100 keep every colour, 101 to 200 draw from the page and 201 to 300 from the
    // level's settings. Special pieces are not recoloured.
    if (attempt <= ShuffleSearch::kPlainTries || piece.Type != ElementType::Normal) {
        return;
    }
    if (attempt > ShuffleSearch::kGeneratorTries) {
        piece.Color = page.GetLevelCfg().RandomColor();
    } else if (page.DefaultTileGenerator().Cfg.NormalOdds.GetOdds(piece.Color) > 0) {
        piece.Color = page.RandomColor();
    }
}

/// One pass: pieces are paired at random and swapped, unless that would put one of them back on its first cell.
void TryShuffle(TilePage& page, const std::vector<ElementPtr>& pieces, const std::vector<TilePos>& homes, int attempt,
                const ShuffleSearch::Exchange& exchange) {
    std::vector<size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    Random::Rules().Shuffle(order);
    for (size_t i = 0; i < order.size(); i += 2) {
        const size_t x = order[i];
        // An odd count wraps round: five pieces pair as 0-1, 2-3 and 4-0, so the first in the
        // order is handled twice. A lone piece meets itself and is not swapped.
        const size_t y = order[(i + 1) % order.size()];
        if (x != y && pieces[y]->Pos != homes[x] && pieces[x]->Pos != homes[y]) {
            exchange(x, y);
        }
        Recolor(page, *pieces[x], attempt);
        Recolor(page, *pieces[y], attempt);
    }
}

}  // namespace

bool ShuffleSearch::IsShuffled(const TilePage& page, const ElementData& element, bool useBooster) {
    const bool isPiece = element.Type == ElementType::Normal || (useBooster && element.IsEffect());
    return isPiece && element.IsFree() && page.IsTileActive(element.Pos);
}

std::vector<ElementPtr> ShuffleSearch::Pieces(const TilePage& page, bool useBooster) {
    std::vector<ElementPtr> pieces = page.Elements();
    std::erase_if(pieces, [&](const ElementPtr& element) { return !IsShuffled(page, *element, useBooster); });
    return pieces;
}

int ShuffleSearch::Run(TilePage& page, const std::vector<ElementPtr>& pieces, bool useBooster,
                       const Exchange& exchange) {
    std::vector<TilePos> homes;
    homes.reserve(pieces.size());
    for (const ElementPtr& piece : pieces) {
        homes.push_back(piece->Pos);
    }
    const auto isPlayable = [&] {
        // A ready match settles the try by itself: it is enough with the booster and spoils the
        // try without it.
        if (!page.GetMatchingElements().empty()) {
            return useBooster;
        }
        page.CheckMovable();
        return page.GetMatchHintsCount() > 0;
    };
    for (int attempt = 1; attempt <= kMaxTries; ++attempt) {
        TryShuffle(page, pieces, homes, attempt, exchange);
        if (isPlayable()) {
            return attempt;
        }
    }
    return 0;
}

}  // namespace Game
