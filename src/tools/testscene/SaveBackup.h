#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game::Tests {

/// Backs the save folder up under a developer's name, restores it, and clears it. The backups lie in the folder
/// "Backup" of the save folder, one folder a name, and are never touched by clearing or restoring.
class SaveBackup {
public:
    /// Letters, digits, `_` and `-`, from 1 to 32 of them: a name that is one folder and no other place.
    static bool IsValidName(std::string_view name);
    static std::string FolderOf(std::string_view name);
    /// The files directly in the save folder that these tools work on: all but the stored settings and the journal
    /// that the save layer is writing.
    static std::vector<std::string> SaveFiles();

    /// Answers whether the backup was made; a name that is not valid makes none.
    static bool Backup(std::string_view name);
    /// Replaces the save files by the backup's, once the backup is known to hold files; answers whether it did.
    static bool Restore(std::string_view name);
    /// Deletes the save files.
    static void Clear();
    /// Deletes every file directly in the folder but the stored settings and the save journal; subfolders stay. A
    /// folder that does not exist is an error line, and nothing else.
    static void ClearDirectory(const std::string& path);
};

}  // namespace Game::Tests
