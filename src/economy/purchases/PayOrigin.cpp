/*
 * Fills in where a purchase began, from the player's saved progress outside a level or from the
 * board's data inside one.
 */
#include "economy/purchases/PayOrigin.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "match3/model/board/GameData.h"
#include "merge/state/MergeData.h"

namespace Game {

// `LevelRound` is not set here and stays 0.
PayOrigin::PayOrigin(TAPayScene scene)
    : Scene(scene),
      LevelType(TALevelType::Main),
      LevelID(DataManager::CurrentUser().CurrentLevelID()),
      TownLevel(DataManager::GetMergeData().MergeLevel) {}

PayOrigin::PayOrigin(TAPayScene scene, const GameData& gameData)
    : Scene(scene),
      LevelType(gameData.EventLevel.LevelType),
      LevelID(gameData.LevelID()),
      LevelRound(gameData.EventLevel.LevelRound),
      TownLevel(gameData.TownLevel) {}

}  // namespace Game
