#pragma once

#include <memory>

#include "app/data/DataBase.h"
#include "app/data/FileConfig.h"
#include "framework/coding/ZDKeyedArchiver.h"

namespace Game {

/// Reads the record whose files `fresh` names from `path`; null, with the reason in `why`, when what it holds cannot be
/// taken for the record: missing, changed outside the game, unreadable, or another record's.
template <std::derived_from<DataBase> Record>
std::unique_ptr<Record> ReadSavedRecord(const Record& fresh, const std::string& path, std::string& why) {
    why = fresh.RefusalOf(path);
    if (!why.empty()) {
        return nullptr;
    }
    auto record = ZDKeyedArchiver::UnarchiveObjectWithFile<Record>(path, FileConfig::GameEncryptKey());
    if (!record) {
        why = "cannot be read";
    } else if (record->DataFileName() != fresh.DataFileName()) {
        // A record that names its own file (a room) read from another's would be saved, and read, as that one.
        why = "holds another record";
        record.reset();
    }
    return record;
}

/// Reads the record whose files `fresh` names: from the main file, which then refreshes the backup, or else from the
/// backup. Null when neither can be read.
template <std::derived_from<DataBase> Record>
std::unique_ptr<Record> TryLoadData(const Record& fresh) {
    std::string why;
    if (auto record = ReadSavedRecord(fresh, fresh.DataFileName(), why)) {
        fresh.Backup();
        return record;
    }
    std::string whyBackup;
    auto record = ReadSavedRecord(fresh, fresh.BackupFileName(), whyBackup);
    fresh.NotePassedOver(why, whyBackup);
    if (!record) {
        fresh.SetArchiveAside();
    }
    return record;
}

/// The saved record, or else a new one made from the arguments, which also decide the files.
template <std::derived_from<DataBase> Record, class... Args>
std::unique_ptr<Record> LoadData(const Args&... args) {
    auto fresh = std::make_unique<Record>(args...);
    auto saved = TryLoadData(*fresh);
    return std::move(saved ? saved : fresh);
}

}  // namespace Game
