#include "match3/model/board/TilePage.h"
#include "engine/core/Random.h"
#include "match3/model/matching/ShuffleSearch.h"

namespace Game {

bool TilePage::HasStartMove(const LevelCfg& level) {
    if (level.TilePages.empty()) {
        return false;
    }
    // The rules' generator deals the trial board and its reshuffle, and gets back its state afterwards.
    struct KeptRules {
        Random kept = Random::Rules();
        ~KeptRules() { Random::Rules() = kept; }
    } keptRules;
    Random::Rules().Seed(static_cast<uint64_t>(level.LevelID));
    TilePage page(level.TilePages.front(), std::make_shared<LevelCfg>(level), false, true);
    return page.IsPlayableOrShuffled();
}

bool TilePage::IsPlayableOrShuffled() {
    // The level scene lets pieces fall into the empty cells before it looks for a move. Where they fall from is the
    // refill's to know; here every open cell gets one, which can only find a move that the game would not.
    for (const TilePos cell : _window) {
        if (GetTileAt(cell) && !GetElementAt(cell) && !IsCoveredImmovable(cell)) {
            InitElement(ElementCfg(cell));
        }
    }
    CheckMovable();
    if (GetMatchHintsCount() > 0) {
        return true;
    }
    const auto isRainbow = [](const ElementPtr& piece) { return piece->IsEffectRainbow(); };
    const std::vector<ElementPtr> pieces = ShuffleSearch::Pieces(*this, false);
    if (!pieces.empty() && std::ranges::any_of(ShuffleSearch::Pieces(*this, true), isRainbow)) {
        return true;
    }
    return ShuffleSearch::Run(*this, pieces, false,
                              [&](size_t x, size_t y) { ExchangeElement(pieces[x], pieces[y]); }) > 0;
}

}  // namespace Game
