#pragma once

namespace Game {

/// The music-hall treasure for players past the last level: its record, its rounds and their keys, and its chests.
void RegisterMusicHall();

/// The level of the treasure's current round, with its moves cut as the rounds go on.
class Level;
Level GetTreasureLevel();

}  // namespace Game
