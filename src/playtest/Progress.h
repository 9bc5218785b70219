#pragma once

/// Gives the save a past, so that a test need not play its way to what it is about.
namespace Playtest::Progress {

/// Makes the player one who has come as far as `level`, with the tutorials of the levels before it behind them.
/// Call it before the first frame, or restart afterwards.
void SkipTo(int level);

/// Fills the wallet with enough to try everything.
void Enrich();

/// A new player who has just finished the intro level.
void SkipIntro();

}  // namespace Playtest::Progress
