#pragma once

#include <functional>
#include <map>
#include <memory>

#include "tools/editor/model/EditLevelCfg.h"

namespace LevelEditor {

/// The level editor's store: one editable level per number, read from the editor's own copy in the data folder, else
/// from the shipped levels, else new and empty. Saves go to the editor's copy and to whoever takes them further.
class EditLevelManager {
public:
    /// Receives the number and text of a level just saved.
    using UpFileFunc = std::function<void(int level, const std::string& content)>;

    static EditLevelManager& Instance();
    EditLevelManager();

    /// The highest level number known: the shipped ones, or a higher copy of the editor's.
    int TotalCount() const { return _totalCount; }
    /// A batch of pictures of the levels from `StartLevelID` to `EndLevelID` is being taken.
    bool AutoCapture = false;
    int StartLevelID = 1;
    int EndLevelID = 1;

    /// Never null. Edits stay with the level until it is reloaded.
    std::shared_ptr<EditLevelCfg> GetLevelCfg(int levelID);
    /// Writes the editor's copy. False, after an alert, when the disk refused it; the callback then is not called.
    bool SaveLevelCfg(const std::shared_ptr<EditLevelCfg>& levelCfg, const UpFileFunc& callback = {});
    /// Replaces the editor's copy of a level by a text from elsewhere, when the text is a level file; answers whether
    /// it did. Anything else leaves the copy as it was, and the designer is told.
    bool ReplaceLevelFile(int levelID, const std::string& text, const std::string& from);
    /// Numbered after the last level; nothing is written until it is saved.
    std::shared_ptr<EditLevelCfg> CreateNewLevelCfg();
    /// Drops the level's unsaved edits, and reads it again.
    void ReloadLevelCfg(int levelID);
    /// Forgets every level and counts them again.
    void ReloadAllLevelCfgs();
    /// The full path of the editor's copy; makes its folder when there is none.
    std::string GetEditLevelCfgFile(int levelID) const;
    /// There is no server behind the store itself: the editor's upload goes through the save's callback.
    void SaveToServer() {}

    /// The editor's folder in the data folder.
    static std::string Folder();

private:
    static std::string GetBundleLevelCfgFile(int levelID);
    void CheckTotalLevelCount();
    std::shared_ptr<EditLevelCfg> Load(int levelID) const;
    /// An editor's copy that cannot be read is moved aside, where no save overwrites it, and the designer is told.
    void SetAside(int levelID, const std::string& path, const std::string& reason) const;

    std::map<int, std::shared_ptr<EditLevelCfg>> _levels;
    int _totalCount = 0;
};

}  // namespace LevelEditor
