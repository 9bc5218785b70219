#pragma once

#include "framework/Prelude.h"

namespace Game {

/// `Room` is the home scene, `Puzzle` a level, and `HelpStart` the intro level.
NAMED_ENUM(SceneType, None, Room, Puzzle, TreasureChallenge, Splash, TestEditor, Merge, HelpStart);

}  // namespace Game
