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
};

}  // namespace Game
