/*
 * Sets up one attempt at a level and passes what it clears on to the collect event. Construction
 * runs InitGame, which loads moves, goals and pages and then adds the player's bonus moves; the
 * analytics record is filled in afterwards. StartCollectCounting has to run before
 * AddCollectCount, because it caches which kinds count.
 */
#include "match3/model/board/GameData.h"

#include "app/data/DataManager.h"
#include "app/data/RoundLevels.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PlayData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "match3/model/board/CollectCounting.h"
#include "merge/state/MergeData.h"

namespace Game {

// The parameter has been moved from once the delegated constructor returns, so the body reads the
// Level member.
GameData::GameData(Game::Level level) : GameData(std::move(level), {}) {
    const UserData& user = DataManager::CurrentUser();
    const bool isMain = Level.Type == LevelType::Main;
    EventLevel = TAEventLevel(Level.GetTALevelType(), Level.LevelID, isMain ? 0 : Level.LevelRound);
    if (isMain && user.GetPlayData().IsFirstSuccess()) {
        EventLevel.SetFirstTry();
        IsFirstChallenge = true;
    }
    // JoinNum returns a callable that may be empty, so it is tested before being called.
    if (Level.Type == LevelType::TreasureChallenge && RoundLevels::JoinNum()) {
        EventLevel.SetJoinNum(RoundLevels::JoinNum()());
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

// Fields not assigned here, such as Round and the rewards, keep their values if this runs again.
void GameData::InitGame(Game::Level level) {
    Level = std::move(level);
    Status = GameStatus::Initing;
    Moves = Level.Moves();
    Goals = {};
    TilePages.clear();
    NeedCostLife = DidPlayOnVideo = IsFinishWinStreak = false;
    PlayOnCount = MatchCombo = ReturnMoves = 0;
    ReturnMovesShown = false;
    if (const std::shared_ptr<LevelCfg>& cfg = GetLevelCfg()) {
        Goals.Init(cfg->Goals);
        for (const auto& page : cfg->TilePages) {
            TilePages.push_back(std::make_shared<TilePage>(page, cfg));
        }
    }
    // Without loaded player data there are no bonus moves, and TownLevel is left as it was.
    if (!DataManager::IsLoaded()) {
        return;
    }
    TownLevel = DataManager::GetMergeData().MergeLevel;
    if (Level.Type == LevelType::Main && !Goals.IsCoinLevel) {
        ReturnMoves = std::max(0, DataManager::GetBagData().GetPropCount(PropID::ReturnMoves));
        // Added on top of the level's own moves: 25 with 3 returned gives 28.
        AddMoves(ReturnMoves);
    }
}

void GameData::StartCollectCounting() {
    // Cleared before the early return, so without an event no kind counts.
    _collectCounted = {};
    const CollectCounting& counting = CollectCounting::Instance();
    if (!counting.IsCounted) {
        return;
    }
    if (counting.Starting) {
        counting.Starting();
    }
    // None is not asked about, so its slot stays false.
    for (const MatchCollectType type :
         {MatchCollectType::Red, MatchCollectType::Bomb, MatchCollectType::Top, MatchCollectType::Rainbow}) {
        _collectCounted[ToInt(type)] = counting.IsCounted(type);
    }
}

void GameData::AddCollectCount(MatchCollectType collectType, int count) {
    // Nothing counts once the goals are met and the moves left turn into effects.
    if (Status > GameStatus::Fail || !IsCollectCounted(collectType)) {
        // BonusEffect and Success are the statuses after Fail; Fail itself still counts.
        return;
    }
    // Called unchecked, so an event that sets IsCounted must set Add too.
    CollectCounting::Instance().Add(collectType, count);
    ZDEventCenter::Instance().PostEvent("GameEventCollect");
}

void GameData::RemainMovesToCollect(int remainMoves) {
    if (remainMoves <= 0) {
        return;
    }
    // Four moves left make 12, 8, 4 and 20. These calls pass the same status test, so they must
    // come before BonusEffect begins.
    AddCollectCount(MatchCollectType::Red, 3 * remainMoves);
    AddCollectCount(MatchCollectType::Bomb, 2 * remainMoves);
    AddCollectCount(MatchCollectType::Top, remainMoves);
    AddCollectCount(MatchCollectType::Rainbow, 5 * remainMoves);
}

}  // namespace Game
