/*
 * Copies the save files to a named backup folder and back, and deletes them. One list of excluded
 * names serves both the choice of files to back up and the deletion, so the stored settings and
 * the journal stay where they are throughout. Both directions check first and delete second, and
 * each empties its target before copying, so that no older file mixes with the new ones.
 */
#include "tools/testscene/SaveBackup.h"

#include <algorithm>

#include "app/data/DataManager.h"
#include "engine/ports/Ports.h"
#include "framework/platform/ZDFileHelper.h"

namespace Game::Tests {
namespace {

constexpr const char* kBackupFolder = "/Backup";
/// Kept apart from the saves, as the stored settings of a phone are.
constexpr std::array kNotSaves{"prefs.json", "saves.journal"};

std::string PathIn(const std::string& folder, const std::string& name) {
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

void Copy(const std::string& fromFolder, const std::string& toFolder, const std::vector<std::string>& names) {
    FileSystem& files = Ports::Files();
    for (const std::string& name : names) {
        // A file that cannot be read is left out without a word, and the rest are still copied.
        if (const auto bytes = files.Read(PathIn(fromFolder, name))) {
            files.Write(PathIn(toFolder, name), *bytes);
        }
    }
}

/// A refusal of the developer's tools is one error line.
void Refuse(std::string_view message) {
    Log::Error("错误 ==> {}", message);
}

}  // namespace

bool SaveBackup::IsValidName(std::string_view name) {
    return Strings::IsPlainName(name);
}

std::string SaveBackup::FolderOf(std::string_view name) {
    // Does not check the name itself, so Backup and Restore test it before they ask for the
    // folder.
    return ZDFileHelper::DocumentPath() + kBackupFolder + "/" + std::string(name);
}

std::vector<std::string> SaveBackup::SaveFiles() {
    std::vector<std::string> names = Ports::Files().List(ZDFileHelper::DocumentPath());
    std::erase_if(names, [](const std::string& name) { return std::ranges::find(kNotSaves, name) != kNotSaves.end(); });
    return names;
}

bool SaveBackup::Backup(std::string_view name) {
    if (!IsValidName(name)) {
        Refuse("backup name must be letters, digits, _ or -, up to 32");
        return false;
    }
    FileSystem& files = Ports::Files();
    const std::string folder = FolderOf(name);
    // Comes before the clearing, which would otherwise log an error for a new name's missing
    // folder.
    files.CreateDirectories(folder);
    // Empties an older backup of the same name. Otherwise a file that the saves no longer have
    // would come back with the next restore.
    ClearDirectory(folder);
    // Saves before the copy, so that the backup takes the files as this save leaves them.
    DataManager::SaveDataManager();
    Copy(ZDFileHelper::DocumentPath(), folder, SaveFiles());
    return true;
}

bool SaveBackup::Restore(std::string_view name) {
    if (!IsValidName(name)) {
        Refuse("backup name must be letters, digits, _ or -, up to 32");
        return false;
    }
    const std::string folder = FolderOf(name);
    const std::vector<std::string> backup = Ports::Files().List(folder);
    // Has to be tested before Clear: a mistyped name lists no files, and going on would delete the
    // saves with nothing to put in their place.
    if (backup.empty()) {
        Refuse("no backup named " + std::string(name));
        return false;
    }
    Clear();
    Copy(folder, ZDFileHelper::DocumentPath(), backup);
    return true;
}

void SaveBackup::Clear() {
    DataManager::ForgetRecords();
    ClearDirectory(ZDFileHelper::DocumentPath());
}

void SaveBackup::ClearDirectory(const std::string& path) {
    FileSystem& files = Ports::Files();
    if (!files.Exists(path)) {
        Log::Error("Directory does not exist: {}", path);
        return;
    }
    for (const std::string& name : files.List(path)) {
        // The excluded names are kept in whatever folder is given, a backup's as well as the save
        // folder.
        if (std::ranges::find(kNotSaves, name) == kNotSaves.end()) {
            files.Remove(PathIn(path, name));
        }
    }
}

}  // namespace Game::Tests
