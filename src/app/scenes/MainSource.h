#pragma once

namespace Game {

/// Where the player comes from, which decides a scene's opening popups and where it returns to.
enum class MainSource {
    None,
    AppLaunch,
    PuzzleQuit,
    PuzzleComplete,
    PuzzleFailed,
    Room,
    NewRoom,
    PassAllLevels,
    TreasureChallenge,
    MergeBackHome,
    MergeBackTown,
    HomeToMerge,
    TownToMerge
};

}  // namespace Game
