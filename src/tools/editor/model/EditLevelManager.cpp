/*
 * Loads, caches and saves the levels being edited. `GetLevelCfg` serves a level from `_levels` and
 * calls `Load` on the first request, which prefers the copy in the editor's folder, then the
 * shipped level, then a new empty one. Writes go to the editor's folder only. `_totalCount` holds
 * the highest known level number, from which new levels are numbered, so it is recounted when
 * files may have changed.
 */
#include "tools/editor/model/EditLevelManager.h"

#include "engine/ports/Ports.h"
#include "framework/util/ZDString.h"
#include "tools/editor/model/EditAlert.h"

namespace LevelEditor {
namespace {

constexpr std::string_view kFolder = "/EditLevels/";
constexpr std::string_view kExtension = ".json";
/// What an unreadable copy is renamed to: no longer a level file, so neither counted nor read nor overwritten.
constexpr std::string_view kAsideExtension = ".unreadable";

std::string FileName(int levelID) {
    return fmt::format("Level_{0}.json", levelID);
}

/// The number in a file name such as "Level_12.json": what is left between the letters of "Level_" and of ".json".
int NumberOf(std::string_view name) {
    // Used as sets of characters, not as whole words. "Level_12.json" loses letters and the
    // underscore from the front until the 1, then letters and the dot from the back until the 2,
    // leaving "12".
    constexpr std::string_view kLeading = "Level_";
    constexpr std::string_view kTrailing = ".json";
    while (!name.empty() && kLeading.find(name.front()) != std::string_view::npos) {
        name.remove_prefix(1);
    }
    while (!name.empty() && kTrailing.find(name.back()) != std::string_view::npos) {
        name.remove_suffix(1);
    }
    return Zendal3D::ZDString::IntValue(name);
}

}  // namespace

EditLevelManager& EditLevelManager::Instance() {
    return Global<EditLevelManager>();
}

EditLevelManager::EditLevelManager() {
    CheckTotalLevelCount();
}

std::string EditLevelManager::Folder() {
    return Ports::Files().DataDirectory() + std::string(kFolder);
}

// Creates the folder even when the caller only wants to look for a file, so a write to the
// returned path finds it there.
std::string EditLevelManager::GetEditLevelCfgFile(int levelID) const {
    Ports::Files().CreateDirectories(Folder());
    return Folder() + FileName(levelID);
}

std::string EditLevelManager::GetBundleLevelCfgFile(int levelID) {
    return fmt::format("Configs/Levels/Level_{0}", levelID);
}

// Starts from the shipped maximum, so files can only raise the total. Copies set aside do not end
// in ".json" and are skipped.
void EditLevelManager::CheckTotalLevelCount() {
    _totalCount = LevelConstant::MaxLevelCount;
    std::string folder = Folder();
    // Drops the trailing slash that `Folder` carries for appending file names.
    folder.pop_back();
    for (const std::string& name : Ports::Files().List(folder)) {
        if (name.ends_with(kExtension)) {
            _totalCount = std::max(_totalCount, NumberOf(name));
        }
    }
}

// `Load` returns a level on every path, so the result is not null. Callers asking for the same
// number share one object, and with it their edits.
std::shared_ptr<EditLevelCfg> EditLevelManager::GetLevelCfg(int levelID) {
    auto& level = _levels[levelID];
    if (!level) {
        level = Load(levelID);
    }
    return level;
}

// The shipped level is tried only when the folder has no copy of its own. A copy that exists but
// fails the checks is set aside, and an empty level takes its place.
std::shared_ptr<EditLevelCfg> EditLevelManager::Load(int levelID) const {
    const std::string path = GetEditLevelCfgFile(levelID);
    if (Ports::Files().Exists(path)) {
        const auto text = Ports::Files().Read(path);
        // Stands as the reason when the read itself gives nothing; parsing and the level check are
        // handed the string to report their own.
        std::string problem = "cannot be read";
        if (auto json = text ? JsonData::Parse(*text, &problem) : std::nullopt;
            json && LevelCfg::IsLevelFile(*json, &problem)) {
            return std::make_shared<EditLevelCfg>(levelID, *json);
        }
        SetAside(levelID, path, problem);
    } else if (const std::string key = GetBundleLevelCfgFile(levelID) + std::string(kExtension);
               Catalogue::Contains(key)) {
        const auto file = Catalogue::TryLoad<DataAsset>(key);
        std::string problem = "cannot be read";
        if (auto json = file ? JsonData::Parse(file->Bytes, &problem) : std::nullopt;
            json && LevelCfg::IsLevelFile(*json, &problem)) {
            auto level = std::make_shared<EditLevelCfg>(levelID, *json);
            level->LoadFromBundle = true;
            return level;
        }
        Log::ContentError("EditLevelManager: {0} is no level: {1}", key, problem);
    }
    auto level = std::make_shared<EditLevelCfg>(levelID);
    level->Empty = true;
    return level;
}

void EditLevelManager::SetAside(int levelID, const std::string& path, const std::string& reason) const {
    // Numbered on past the copies set aside before, which the designer may not have looked at yet.
    std::string aside = path + std::string(kAsideExtension);
    // The first copy carries no number, so the next ones end in ".unreadable2", ".unreadable3" and
    // so on.
    for (int number = 2; Ports::Files().Exists(aside); ++number) {
        aside = fmt::format("{0}{1}{2}", path, kAsideExtension, number);
    }
    Log::Error("EditLevelManager: {0} is no level ({1}), set aside as {2}", path, reason, aside);
    if (Ports::Files().SetAside(path, aside)) {
        ShowError(fmt::format("关卡{0}的文件无法读取, 已另存为 {1}", levelID, aside));
    } else {
        ShowError(fmt::format("关卡{0}的文件无法读取, 也无法另存: {1}", levelID, path));
    }
}

// Returns true only once the file is written. The callback is optional, runs after a successful
// write, and receives exactly the text that was saved.
bool EditLevelManager::SaveLevelCfg(const std::shared_ptr<EditLevelCfg>& levelCfg, const UpFileFunc& callback) {
    if (!levelCfg) {
        return false;
    }
    levelCfg->LoadFromBundle = true;
    levelCfg->Empty = false;
    // Must come before the text is made, since `CreateLevelCfgData` does not recount the goals.
    levelCfg->UpdateLevelGoals();
    const std::string text = levelCfg->CreateLevelCfgData().ToJson();
    if (!Ports::Files().Replace(GetEditLevelCfgFile(levelCfg->LevelID), text)) {
        ShowError(fmt::format("关卡{0}保存失败!", levelCfg->LevelID));
        return false;
    }
    if (callback) {
        callback(levelCfg->LevelID, text);
    }
    return true;
}

// Checks the text before touching the disk, so a bad one leaves the local file as it was. A level
// already in `_levels` stays as loaded until `ReloadLevelCfg` is called.
bool EditLevelManager::ReplaceLevelFile(int levelID, const std::string& text, const std::string& from) {
    if (const auto json = JsonData::Parse(text); !json || !LevelCfg::IsLevelFile(*json)) {
        ShowError(fmt::format("{0}的关卡{1}不是关卡文件, 本地文件未改动", from, levelID));
        return false;
    }
    if (!Ports::Files().Replace(GetEditLevelCfgFile(levelID), text)) {
        ShowError(fmt::format("关卡{0}保存失败!", levelID));
        return false;
    }
    // The file may carry a number above the current total.
    CheckTotalLevelCount();
    return true;
}

// Exists in memory only until it is saved. With a total of 120, the new level becomes 121 and so
// does the total.
std::shared_ptr<EditLevelCfg> EditLevelManager::CreateNewLevelCfg() {
    const int number = _totalCount + 1;
    auto level = std::make_shared<EditLevelCfg>(number);
    level->Empty = true;
    _levels[number] = level;
    _totalCount = number;
    return level;
}

void EditLevelManager::ReloadLevelCfg(int levelID) {
    // Without the erase, `GetLevelCfg` would return the cached level. Unsaved edits are dropped
    // from the cache, though whoever still holds the old pointer keeps the old object.
    _levels.erase(levelID);
    GetLevelCfg(levelID);
}

// Nothing is loaded here; each level is read again at its next `GetLevelCfg`.
void EditLevelManager::ReloadAllLevelCfgs() {
    _levels.clear();
    CheckTotalLevelCount();
}

}  // namespace LevelEditor
