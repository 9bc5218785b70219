/*
 * Loads the general numbers at construction and the level files on demand, sharing each loaded
 * level through a map keyed by its file path. A request for a level first settles the player's A/B
 * group, then tries the second set if that group calls for it, and falls back to the main set.
 */
#include "app/config/DataConfig.h"

#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "match3/model/levelfile/LevelCfg.h"

namespace Game {

namespace {

constexpr std::string_view kMainLevels = "Configs/Levels/Level_{0}.json";

/// Says in `problem`, when given, why a file that is there is not JSON.
std::optional<JsonData> ReadJson(const std::string& key, std::string* problem = nullptr) {
    const auto file = Catalogue::TryLoad<DataAsset>(key);
    return file ? JsonData::Parse(file->Bytes, problem) : std::nullopt;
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
    // Makes the map entry before the file is read. A failed read leaves it null, so the next call
    // for this key tries again.
    std::shared_ptr<LevelCfg>& level = _levels[key];
    if (std::string problem; !level) {
        // Read as it stands, a page that is not one would be played as a stray board of default cells.
        if (const auto json = ReadJson(key, &problem); json && LevelCfg::IsLevelFile(*json, &problem)) {
            level = std::make_shared<LevelCfg>(levelId, *json);
        } else if (!problem.empty()) {
            // A missing file leaves `problem` empty and so is not reported here; only a file that
            // is there but unusable is.
            Log::Error("{0} is damaged and is not read: {1}", key, problem);
        }
    }
    // Only the main set gets an empty level in place of a missing or damaged file. The other sets
    // must stay null, because `GetLevelCfg` takes null from the second set as the sign to use the
    // main one.
    if (!level && keyPattern == kMainLevels) {
        level = std::make_shared<LevelCfg>(levelId);
    }
    return level;
}

std::shared_ptr<LevelCfg> DataConfig::GetLevelCfg(int levelId) {
    if (!IsLevel(levelId)) {
        return nullptr;
    }
    // `GetABLevel` draws the group and saves the user data if that has not happened yet, so asking
    // for a level can cause a save.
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
