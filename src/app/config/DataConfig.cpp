#include "app/config/DataConfig.h"

#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "match3/model/levelfile/LevelCfg.h"

namespace Game {

namespace {

constexpr std::string_view kMainLevels = "Configs/Levels/Level_{0}.json";

std::optional<JsonData> ReadJson(const std::string& key) {
    const auto file = Catalogue::TryLoad<DataAsset>(key);
    return file ? JsonData::Parse(file->Bytes) : std::nullopt;
}

bool IsLevel(int levelId) {
    return levelId >= 1 && levelId <= LevelConstant::MaxLevelCount;
}

}  // namespace

DataConfig::DataConfig() {
    if (const auto json = ReadJson(ConfigsKey_Game)) {
        _gameCfg = GameCfg(*json);
    } else {
        Log::Error("DataConfig Parse GameCfg Fail!");
    }
}

std::shared_ptr<LevelCfg> DataConfig::Find(std::string_view keyPattern, int levelId) {
    const std::string key = Strings::Format(keyPattern, levelId);
    std::shared_ptr<LevelCfg>& level = _levels[key];
    if (const auto json = level ? std::nullopt : ReadJson(key)) {
        level = std::make_shared<LevelCfg>(levelId, *json);
    }
    if (!level && keyPattern == kMainLevels) {
        level = std::make_shared<LevelCfg>(levelId);
    }
    return level;
}

std::shared_ptr<LevelCfg> DataConfig::GetLevelCfg(int levelId) {
    if (!IsLevel(levelId)) {
        return nullptr;
    }
    const bool isPlanB = DataManager::CurrentUser().GetABTestData().GetABLevel() == ABTestLevel::LevelB_New;
    const auto variant = isPlanB ? GetLevelCfgForPlanB(levelId) : nullptr;
    return variant ? variant : Find(kMainLevels, levelId);
}

std::shared_ptr<LevelCfg> DataConfig::GetLevelCfgForPlanB(int levelId) {
    return IsLevel(levelId) ? Find("Configs/Levels_B/Level_{0}.json", levelId) : nullptr;
}

std::shared_ptr<LevelCfg> DataConfig::GetLevelCfgForHelp() {
    std::shared_ptr<LevelCfg> level = Find("Configs/Levels_Help/Level_{0}.json", 1);
    if (!level || !level->IsPlayable()) {
        Log::Error("GetLevelCfgForHelp: {0}", "True");
        return nullptr;
    }
    return level;
}

}  // namespace Game
