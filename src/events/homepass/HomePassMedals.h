#pragma once

namespace Game {

class GameData;

/// What a won level adds to the home pass: 1 for a coin level, 2 for a treasure level, else 1, 2 or 5 by difficulty.
int GetMedalNumInCurLevel(const GameData* level);
/// Adds the won level's medals while a season runs, after bringing the button's values up to what it showed.
void AddLevelMedals(const GameData& level);

}  // namespace Game
