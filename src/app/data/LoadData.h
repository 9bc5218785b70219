#pragma once

#include <memory>

#include "app/data/DataBase.h"
#include "app/data/FileConfig.h"
#include "framework/coding/ZDDecoder.h"

namespace Game {

/// Reads the record whose files `fresh` names from `path`, and says in `copy` how far it can be trusted; null when what
/// the file holds cannot be taken for the record at all: missing, unreadable, or another record's.
template <std::derived_from<DataBase> Record>
std::unique_ptr<Record> ReadSavedRecord(const Record& fresh, const std::string& path, DataBase::SavedCopy& copy) {
    const std::optional<JsonData> document = fresh.Inspect(path, copy);
    if (!document) {
        return nullptr;
    }
    auto record = std::make_unique<Record>();
    const ZDMisfits misfits;
    const ZDKeysAsked asked(*document);
    try {
        ZDDecoder(*document).ReadInto(*record);
    } catch (const std::exception&) {
        copy.Why = "cannot be read";
        return nullptr;
    }
    // The keys that the record reads tell its file, even where a new one of it writes none; a file with no keys at all
    // is what such a new record writes.
    const JsonData::Members& members = document->AsObject();
    if (!members.empty() &&
        std::ranges::none_of(members, [&](const auto& member) { return asked.Contains(member.key); })) {
        copy.Why = "holds another record (none of its keys)";
        return nullptr;
    }
    copy.Misfits = misfits.Found();
    if (record->DataFileName() != fresh.DataFileName()) {
        // A record that names its own file (a room) read from another's would be saved, and read, as that one.
        copy.Why = "holds another record";
        return nullptr;
    }
    return record;
}

/// Reads the record whose files `fresh` names: from the main file when it is whole and as the game left it, which then
/// refreshes the backup; or else from the backup when that is; or else from whichever still reads as the record, the
/// main file first, which copies over nothing. Null when neither can be read.
template <std::derived_from<DataBase> Record>
std::unique_ptr<Record> TryLoadData(const Record& fresh) {
    DataBase::SavedCopy main{fresh.DataFileName()};
    auto record = ReadSavedRecord(fresh, main.Path, main);
    if (record && main.Trust() == DataBase::SavedCopy::kWhole) {
        fresh.NoteChoice(main, {}, &main);
        fresh.Backup();
        return record;
    }
    DataBase::SavedCopy backup{fresh.BackupFileName()};
    auto fromBackup = ReadSavedRecord(fresh, backup.Path, backup);
    // A file that the disk refuses to read may hold the latest progress: neither of the two is written over, nor set
    // aside, and the game plays on from what it could read without saving.
    const bool isRefused = main.IsRefused || backup.IsRefused;
    if (backup.Trust() > main.Trust()) {
        fresh.NoteChoice(main, backup, &backup);
    } else {
        fresh.NoteChoice(main, backup, record ? &main : nullptr);
    }
    if (isRefused) {
        DataBase::HoldSaves(main.IsRefused ? main.Path : backup.Path);
    }
    // A file that is not in a folder that stands in the place of the game's own may be in that one: it is no file that
    // is missing, and the record that starts afresh is written over neither until the folder is back.
    const bool isAway = !isRefused && !record && !fromBackup && (main.IsAway || backup.IsAway);
    if (isAway) {
        fresh.KeepUnread();
    }
    if (backup.Trust() > main.Trust()) {
        return fromBackup;
    }
    if (!record && !isRefused && !isAway) {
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
