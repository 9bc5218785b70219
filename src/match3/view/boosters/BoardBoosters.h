#pragma once

#include "economy/wallet/PropID.h"
#include "match3/view/board/BoardFamily.h"

namespace Game {

struct ExplodeData;

/// The boosters that the player aims at a cell. Using one is not a move.
class BoardBoosters final : public BoardFamily {
public:
    /// False, with nothing changed, when the cell offers nothing to hit. The button's position is in the world.
    bool UseGameBooster(TilePos cell, PropID booster, Vec2 boosterPosition);
    /// Whether the darts or the magnet may be aimed at the cell.
    bool TileBoosterable(TilePos cell) const;

private:
    using Sweep = void (ClearController::*)(MatchingGroup&, const ExplodeData&);

    bool UseDarts(TilePos cell);
    bool UseMagnet(TilePos cell);
    void SweepLine(TilePos start, float delay, Sweep sweep);

    bool UseHammer(TilePos cell, Vec2 from);
    /// Adds the topmost thing on the cell to the group, if it can be hit.
    bool AimHammer(TilePos cell, MatchingGroup& group);
    bool AimHammerAt(const Ref<ElementNode>& node, TilePos cell, MatchingGroup& group);
    void SwingHammer(TilePos cell, Vec2 from);
};

}  // namespace Game
