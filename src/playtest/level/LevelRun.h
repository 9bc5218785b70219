#pragma once

#include "playtest/Driver.h"
#include "playtest/gallery/ContactSheets.h"
#include "playtest/level/LevelBot.h"

namespace Playtest {

/// `Refused`: the game would not start the level. `Stuck`: the board was busy, or dead, for half a minute.
NAMED_ENUM(LevelResult, Won, Lost, Refused, Stuck);

/// One attempt of a bot at a level, in a game of its own. The level's lessons are left out.
class LevelRun {
public:
    struct Order {
        /// The number of a level, or the path of a level file. A file named Level_N.json is played as level N, any
        /// other as a level by which every booster is open.
        std::string Level;
        BotStyle Bot = BotStyle::Greedy;
        /// Where to draw the game as it goes; empty to draw nothing.
        std::string ShotDirectory;
        int FramesPerShot = 60;
        /// Plays a copy of the level that the seed has damaged.
        bool IsDamaged = false;
        /// Receives a picture of the opening board, once it takes the first touch.
        ContactSheets* Sheet = nullptr;
    };

    LevelResult Result = LevelResult::Refused;
    int MovesUsed = 0;
    int Frames = 0;
    /// Every error and fault of the log, and what was wrong with the board when it had settled.
    std::vector<std::string> Errors;
    /// Of the final board.
    uint64_t Hash = 0;
    /// What held a board that got stuck.
    std::string Dump;
    /// The file that was played, if it was damaged.
    std::string DamagedFile;

    /// Plays it to its end.
    LevelRun(const Options& options, Order order);

    bool IsSound() const { return Result != LevelResult::Stuck && Errors.empty(); }
    std::string ToJson() const;

private:
    std::shared_ptr<Game::LevelCfg> ReadLevel();
    Ref<Game::GameScene> Enter(Driver& driver, std::shared_ptr<Game::LevelCfg> level) const;
    LevelResult Play(Driver& driver, const Ref<Game::GameScene>& scene);
    void CheckEarned(const Game::GameData& play, const std::map<Game::GoalType, int>& delivered);
    void Audit(const Game::TilePageLayer& board);
    void Shoot(Driver& driver) const;

    Order _order;
    uint64_t _seed;
};

}  // namespace Playtest
