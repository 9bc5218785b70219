#pragma once

#include <string>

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

    /// Renames files that could not be read, so that a fresh record does not overwrite what might be mended.
    void SetArchiveAside() const;

    /// Why the file at `path` cannot be taken for this record's progress before it is even decoded (missing, or
    /// changed outside the game); empty when it can be tried.
    std::string RefusalOf(const std::string& path) const;
    /// Says that the main file was passed over, and why; and why the backup was too, unless it was read instead.
    void NotePassedOver(std::string_view why, std::string_view whyBackup) const;

protected:
    /// Writes the record to its main file, and notes what the game wrote there.
    bool Archive() const;
};

}  // namespace Game
