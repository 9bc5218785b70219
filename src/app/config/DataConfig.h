#pragma once

#include <map>
#include <memory>

#include "framework/runtime/Singleton.h"
#include "match3/model/GameCfg.h"

namespace Game {

class LevelCfg;

/// The game's general numbers and its level files, each read once.
class DataConfig : public Singleton<DataConfig> {
public:
    static constexpr const char* ConfigsKey_Game = "Configs/Game/GameCfg.json";

    DataConfig();

    static const GameCfg& GetGameCfg() { return Instance()._gameCfg; }

    /// The level from the player's A/B set. Null out of range; a level without a file is an empty one.
    std::shared_ptr<LevelCfg> GetLevelCfg(int levelId);
    /// Null where the second set has no level of its own.
    std::shared_ptr<LevelCfg> GetLevelCfgForPlanB(int levelId);
    /// Null when it cannot be played.
    std::shared_ptr<LevelCfg> GetLevelCfgForHelp();

private:
    std::shared_ptr<LevelCfg> Find(std::string_view keyPattern, int levelId);

    GameCfg _gameCfg;
    std::map<std::string, std::shared_ptr<LevelCfg>> _levels;
};

}  // namespace Game
