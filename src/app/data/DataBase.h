#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/SaveSums.h"
#include "engine/core/JsonData.h"
#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// A record with a save file of its own, and a backup of it.
class DataBase : public IZDCoding {
public:
    virtual std::string DataFileName() const = 0;
    virtual std::string BackupFileName() const = 0;

    /// False when the file could not be written: the game goes on with the record in memory.
    virtual bool Save() const;
    void Backup() const;
    bool HasArchive() const;

    /// Renames files that could not be read, so that a fresh record does not overwrite what might be mended. Only the
    /// newest `kKeptUnreadable` copies of a file are kept.
    void SetArchiveAside() const;
    static constexpr int kKeptUnreadable = 3;

    /// Keeps a save file that the disk refuses to read, and every other, as they are: nothing more is saved in this
    /// run, and the game plays on from memory.
    static void HoldSaves(const std::string& refused);
    /// How each kind of record in a file of its own that has been read in this process is written, if read in this
    /// run.
    static std::vector<void (*)()>& HeldRecords() {
        static std::vector<void (*)()> records;
        return records;
    }
    /// The first save file that the disk refused to read in this run; empty when there is none.
    static const std::string& RefusedFile();

    /// A record first read while the data folder was away (moved away, removed, or gone with its disk) starts in memory
    /// alone: its files may be in the player's folder, and nothing is written to them until that is settled.
    void KeepUnread() const;
    /// Whether `path` is a file of a record kept unread: nothing is written to it.
    static bool IsKeptUnread(const std::string& path);
    /// Settles the records kept unread, once the folder that the game holds is at its path: one whose files it lacks (a
    /// folder made again) is saved as the game holds it from now on; one whose files are there keeps them as they are
    /// for the rest of the run, and the player is told that what they played in it is not saved. True when a record is
    /// to be saved now: what was played in it while the folder was away goes in with the next save of everything.
    static bool SettleUnread();
    /// The first file of a record that its folder came back with, and that is kept as it is for the rest of the run;
    /// empty when there is none.
    static const std::string& KeptFile();

    /// What one of the record's files offers as its progress.
    struct SavedCopy {
        std::string Path;
        /// Why it cannot be taken at all (missing, unreadable, another record's); empty when it reads as this record.
        std::string Why;
        SaveSums::Verdict Verdict = SaveSums::Verdict::Unknown;
        /// The values that did not fit their fields, and were read as their defaults.
        std::vector<std::string> Misfits;
        /// The disk refuses to read the file: what it holds is not known, and it is never written over.
        bool IsRefused = false;
        /// Its folder was away when it was read: whether it is there is not known, and it is not written over.
        bool IsAway = false;

        /// How far the copy can be taken for the player's progress, from 0 (not at all) to `kWhole`.
        int Trust() const;
        static constexpr int kWhole = 3;
    };

    /// The document in `path`, when it can be read as this record: a keyed file that shares this record's keys, each
    /// of the kind that this record gives it. Which record a file holds is told by its keys whatever its sum says.
    std::optional<JsonData> Inspect(const std::string& path, SavedCopy& copy) const;
    /// Says which copy is read, and why the others were passed over, unless the main file is read as the game left it.
    void NoteChoice(const SavedCopy& main, const SavedCopy& backup, const SavedCopy* chosen) const;

protected:
    /// Writes the record to its main file, and notes what the game wrote there.
    bool Archive() const;
};

}  // namespace Game
