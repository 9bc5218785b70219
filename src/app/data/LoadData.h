#pragma once

#include <memory>

#include "app/data/DataBase.h"
#include "app/data/FileConfig.h"
#include "framework/coding/ZDKeyedArchiver.h"

namespace Game {

/// Reads the record whose files `fresh` names: from the main file, which then refreshes the backup, or else from the
/// backup. Null when neither can be read.
template <std::derived_from<DataBase> Record>
std::unique_ptr<Record> TryLoadData(const Record& fresh) {
    const std::string key = FileConfig::GameEncryptKey();
    if (auto record = ZDKeyedArchiver::UnarchiveObjectWithFile<Record>(fresh.DataFileName(), key)) {
        fresh.Backup();
        return record;
    }
    auto record = ZDKeyedArchiver::UnarchiveObjectWithFile<Record>(fresh.BackupFileName(), key);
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
