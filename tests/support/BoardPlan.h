#pragma once

#include "match3/model/levelfile/LevelCfg.h"
#include "support/TestBoard.h"

namespace Game {

/// What a test board has beyond its letters, written as in a level file. It serves as the board's `Edit`.
struct BoardPlan {
    using Texts = std::vector<std::pair<TilePos, std::string>>;

    std::string Goals;
    /// In place of the letters on those cells.
    Texts Elements;
    /// Covers, walls and stashes, as they follow a tile's type: "2:4#2|3:11".
    Texts Tiles;
    std::function<void(TilePageCfg&)> Features;

    void operator()(LevelCfg& level, TilePageCfg& page) const {
        level.Goals.Parse(Goals);
        for (const auto& [cell, text] : Elements) {
            page.ElementCfgs[cell] = ElementCfg(text, cell);
        }
        for (const auto& [cell, text] : Tiles) {
            page.TileCfgs[cell] = TileCfg("3|" + text, cell);
        }
        if (Features) {
            Features(page);
        }
    }
};

/// How many a goal still needs.
inline int Needed(const TestBoard& game, GoalType goal) {
    return game.Board().Play().Goals.GetGoalItemCount(goal);
}

/// Taps a special piece and lets the board settle.
inline void Fire(TestBoard& game, TilePos cell) {
    game.Tap(cell);
    game.Settle();
}

}  // namespace Game
