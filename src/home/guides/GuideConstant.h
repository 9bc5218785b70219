#pragma once

namespace Game {

/// Fixed points of the merge tutorial.
struct GuideConstant {
    /// The merge game's first opening level as designed; the running game asks `OpenMergeLevel`.
    static constexpr int OPEN_MERGE_LEVEL = 19;
    /// Where the first merges end.
    static constexpr int FIRST_ORDER_SLOTID = 45;
    /// The item that the guide to claiming a reward has the player drag.
    static constexpr int MergeClaimRewardChessID = 200103;

    /// The level from which the merge game is open.
    static int OpenMergeLevel();
};

}  // namespace Game
