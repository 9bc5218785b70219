#pragma once

#include "match3/model/levelfile/LevelCfg.h"
#include "services/analytics/TAEnums.h"

namespace Game {

/// Says which level is to be played, and loads its file on first use.
class Level {
public:
    int LevelID = 0;
    int LevelRound = 1;
    LevelType Type = LevelType::Main;
    LevelDifficulty Difficulty = LevelDifficulty::Normal;
    /// Added to the moves of the file.
    int ExtraMoves = 0;

    explicit Level(int levelID) : LevelID(levelID) {}
    explicit Level(std::shared_ptr<LevelCfg> cfg);
    // A round of the treasure challenge.
    Level(int levelID, int levelRound, int extraMoves);
    Level(std::shared_ptr<LevelCfg> cfg, int levelRound, int extraMoves);

    int DisplayLevelID() const { return Type == LevelType::TreasureChallenge ? LevelRound : LevelID; }
    /// Null when the file cannot be loaded.
    const std::shared_ptr<LevelCfg>& GetLevelCfg() const;
    bool IsPlayable() const { return GetLevelCfg() && GetLevelCfg()->IsPlayable(); }
    int Moves() const { return GetLevelCfg() ? SaturatingAdd(GetLevelCfg()->Moves, ExtraMoves) : 0; }
    TALevelType GetTALevelType() const;

private:
    mutable std::shared_ptr<LevelCfg> _levelCfg;
};

}  // namespace Game
