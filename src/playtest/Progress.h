#pragma once

#include "home/story/StoryBuildingType.h"

/// Gives the save a past, so that a test need not play its way to what it is about.
namespace Playtest::Progress {

/// Makes the player one who has come as far as `level`, with the tutorials of the levels before it behind them.
/// Call it before the first frame, or restart afterwards.
void SkipTo(int level);

/// Fills the wallet with enough to try everything.
void Enrich();

/// A new player who has just finished the intro level.
void SkipIntro();

/// Makes a room the newest of its house and the one on show, with so many of its tasks built.
void EnterRoom(Game::StoryBuildingType house, int roomId, int builtTasks);

}  // namespace Playtest::Progress
