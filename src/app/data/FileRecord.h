#pragma once

#include <memory>
#include <string>

#include "app/data/DataBase.h"
#include "app/data/FileConfig.h"
#include "app/data/LoadData.h"

namespace Game {

/// A record in a file of its own, named by `Record::FileStem`: read on first use (from the file, else its backup,
/// else fresh) and kept for the run. `class AirDropData final : public FileRecord<AirDropData>`.
template <class Record>
class FileRecord : public DataBase {
public:
    /// The record of this run.
    static Record& Current() {
        std::unique_ptr<Record>& record = Slot();
        if (!record) {
            record = LoadData<Record>();
        }
        return *record;
    }

    /// Writes the record if this run has read it; one never read keeps its file as it is.
    static void SaveIfLoaded() {
        if (const std::unique_ptr<Record>& record = Slot()) {
            record->Save();
        }
    }

    /// Forgets the record of this run, so that the next use reads it again.
    static void Unload() { Slot().reset(); }

    std::string DataFileName() const override { return FileConfig::File(Record::FileStem); }
    std::string BackupFileName() const override { return FileConfig::BackupFile(Record::FileStem); }

private:
    static std::unique_ptr<Record>& Slot() { return Global<std::unique_ptr<Record>>(); }
};

}  // namespace Game
