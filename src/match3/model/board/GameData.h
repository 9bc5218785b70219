#pragma once

#include <array>

#include "economy/wallet/Prop.h"
#include "economy/wallet/Reward.h"
#include "match3/model/Vocabulary.h"
#include "match3/model/board/Level.h"
#include "match3/model/board/TilePage.h"
#include "services/analytics/TAEvents.h"

namespace Game {

/// The state of one attempt at a level, from the start view to the result.
class GameData {
public:
    GameStatus Status = GameStatus::Initing;
    Game::Level Level;
    Goal Goals;
    std::vector<std::shared_ptr<TilePage>> TilePages;
    int Moves = 0;
    /// The welcome back's bonus moves counted into `Moves`; the moves counter holds them back until their gift has
    /// flown onto it at the start, so that the player sees where they come from.
    int ReturnMoves = 0;
    bool ReturnMovesShown = false;
    /// The swaps made so far.
    int Round = 0;
    /// The clears so far in one chain; the match sound rises with it.
    int MatchCombo = 0;
    std::vector<PreProp> PreProps;
    Reward StarReward{RewardType::Star, 1};
    Reward CoinReward{RewardType::Coins, 0};
    int PlayOnCount = 0;
    bool DidPlayOnVideo = false;
    /// Leaving now costs a life.
    bool NeedCostLife = false;
    bool Shuffling = false;
    bool EmitterFinished = false;
    bool IsFinishWinStreak = false;
    /// The rewards have been paid.
    bool IsSettled = false;
    bool IsFirstChallenge = false;
    /// Tried out from the level editor: the attempt stakes nothing, pays nothing and records nothing of the player's.
    bool IsPlayTest = false;
    int TownLevel = 0;
    /// What analytics will hear of this attempt.
    TAEventLevel EventLevel;

    explicit GameData(Game::Level level);
    GameData(Game::Level level, TAEventLevel eventLevel);
    /// For trying a level out: nothing is recorded for analytics.
    explicit GameData(std::shared_ptr<LevelCfg> levelCfg) : GameData(Game::Level(std::move(levelCfg)), {}) {}

    /// A fresh attempt at the level that the player has reached.
    static std::shared_ptr<GameData> ForCurrentLevel();

    void InitGame(Game::Level level);

    int LevelID() const { return Level.LevelID; }
    LevelType GetLevelType() const { return Level.Type; }
    LevelDifficulty Difficulty() const { return Level.Difficulty; }
    bool IsMainLevel() const { return Level.Type == LevelType::Main; }
    int Coins() const { return CoinReward.Count; }
    const std::shared_ptr<LevelCfg>& GetLevelCfg() const { return Level.GetLevelCfg(); }
    std::shared_ptr<TilePage> CurrentTilePage() const { return TilePages.empty() ? nullptr : TilePages.front(); }
    bool IsOutOfMoves() const { return Moves < 1; }

    void AddBonusCoins(int coins) { CoinReward.AddCount(coins); }
    void AddMoves(int count) { Moves = SaturatingAdd(Moves, count); }
    void ConsumeMoves(int count) { Moves = SaturatingSub(Moves, count); }
    void AddRound() { ++Round; }
    void PlayOn() { ++PlayOnCount; }
    void PlayOnVideo() { DidPlayOnVideo = true; }
    void AddMatchCombo() { ++MatchCombo; }
    void ClearMatchCombo() { MatchCombo = 0; }

    /// Asks the collect event, as the level loads, which kinds it counts here.
    void StartCollectCounting();
    bool IsCollectCounted(MatchCollectType collectType) const { return _collectCounted[ToInt(collectType)]; }
    /// Counts pieces for the collect event while the level is played, for the kinds it counts.
    void AddCollectCount(MatchCollectType collectType, int count);
    /// What the moves left at a win are worth to the collect event: 3 red, 2 bomb, 1 top and 5 rainbow points each.
    void RemainMovesToCollect(int remainMoves);

private:
    std::array<bool, 5> _collectCounted{};
};

}  // namespace Game
