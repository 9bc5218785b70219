#pragma once

#include "match3/model/board/GameData.h"
#include "services/analytics/TAEnums.h"

namespace Game {

/// The moves left at which a level starts to look worried.
inline constexpr int kFewMoves = 3;

/// Picks the template or popup that has the look of a level's difficulty.
template <class T>
T ByDifficulty(const GameData& gameData, T normal, T hard, T superHard) {
    switch (gameData.Difficulty()) {
        case LevelDifficulty::Hard: return hard;
        case LevelDifficulty::SuperHard: return superHard;
        default: return normal;
    }
}

/// A main level that has not been lost yet.
bool IsFirstTry(const GameData& gameData);

/// Purchases made while a treasure level is played are reported apart from those of the main levels.
inline TAPayScene PaySceneOf(const GameData& gameData, TAPayScene mainLevels, TAPayScene treasureLevels) {
    return gameData.GetLevelType() == LevelType::TreasureChallenge ? treasureLevels : mainLevels;
}

/// Fills the level's number into a localized label.
void ShowLevelNumber(GameObject& label, const GameData& gameData);

}  // namespace Game
