/*
 * Describes a level by its number, type and difficulty, and fetches its configuration when that is
 * first needed. A level built from a configuration copies these fields from it, while the treasure
 * challenge constructors set type and difficulty themselves.
 */
#include "match3/model/board/Level.h"

#include "app/config/DataConfig.h"

namespace Game {

Level::Level(std::shared_ptr<LevelCfg> cfg) : _levelCfg(std::move(cfg)) {
    // With a null configuration the defaults of the fields stand.
    if (_levelCfg) {
        LevelID = _levelCfg->LevelID;
        Type = _levelCfg->Type;
        Difficulty = _levelCfg->Difficulty;
    }
}

Level::Level(int levelID, int levelRound, int extraMoves)
    : LevelID(levelID),
      LevelRound(levelRound),
      Type(LevelType::TreasureChallenge),
      Difficulty(LevelDifficulty::Hard),
      ExtraMoves(extraMoves) {}

Level::Level(std::shared_ptr<LevelCfg> cfg, int levelRound, int extraMoves)
    : Level(cfg ? cfg->LevelID : 0, levelRound, extraMoves) {
    // Moved only here, after the delegated constructor has read the ID from it.
    _levelCfg = std::move(cfg);
}

const std::shared_ptr<LevelCfg>& Level::GetLevelCfg() const {
    // A failed load leaves the pointer null, so the next call tries again.
    if (!_levelCfg) {
        _levelCfg = DataConfig::Instance().GetLevelCfg(LevelID);
    }
    return _levelCfg;
}

TALevelType Level::GetTALevelType() const {
    switch (Type) {
        case LevelType::Main: return TALevelType::Main;
        case LevelType::TreasureChallenge: return TALevelType::TreasureChallenge;
        default: return TALevelType::None;
    }
}

}  // namespace Game
