#pragma once

namespace Game {

/// Fixed points of the merge tutorial.
struct GuideConstant {
    /// Where the first merges end.
    static constexpr int FIRST_ORDER_SLOTID = 45;
    /// The item that the guide to claiming a reward has the player drag.
    static constexpr int MergeClaimRewardChessID = 200103;

    /// The level from which the merge game is open.
    static int OpenMergeLevel();
};

}  // namespace Game
