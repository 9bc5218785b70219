#include "match3/model/board/GameData.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PlayData.h"
#include "merge/state/MergeData.h"

namespace Game {

GameData::GameData(Game::Level level) : GameData(std::move(level), {}) {
    const UserData& user = DataManager::CurrentUser();
    const bool isMain = Level.Type == LevelType::Main;
    EventLevel = TAEventLevel(Level.GetTALevelType(), Level.LevelID, isMain ? 0 : Level.LevelRound);
    if (isMain && user.GetPlayData().IsFirstSuccess()) {
        EventLevel.SetFirstTry();
        IsFirstChallenge = true;
    }
    if (user.ContinuousWin > 0) {
        EventLevel.SetWinStreak(user.ContinuousWin);
    }
}

GameData::GameData(Game::Level level, TAEventLevel eventLevel) : Level(level), EventLevel(eventLevel) {
    InitGame(std::move(level));
}

std::shared_ptr<GameData> GameData::ForCurrentLevel() {
    return std::make_shared<GameData>(DataManager::CurrentUser().GetCurrentLevel());
}

void GameData::InitGame(Game::Level level) {
    Level = std::move(level);
    Status = GameStatus::Initing;
    Moves = Level.Moves();
    Goals = {};
    TilePages.clear();
    NeedCostLife = DidPlayOnVideo = IsFinishWinStreak = false;
    PlayOnCount = MatchCombo = 0;
    if (const std::shared_ptr<LevelCfg>& cfg = GetLevelCfg()) {
        Goals.Init(cfg->Goals);
        for (const auto& page : cfg->TilePages) {
            TilePages.push_back(std::make_shared<TilePage>(page, cfg));
        }
    }
    if (!DataManager::IsLoaded()) {
        return;
    }
    TownLevel = DataManager::GetMergeData().MergeLevel;
    if (Level.Type == LevelType::Main && !Goals.IsCoinLevel) {
        AddMoves(std::max(0, DataManager::GetBagData().GetPropCount(PropID::ReturnMoves)));
    }
}

}  // namespace Game
