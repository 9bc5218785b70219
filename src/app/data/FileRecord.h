#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data/DataBase.h"
#include "app/data/FileConfig.h"
#include "app/data/LoadData.h"

namespace Game {

/// While one lives, a record of a file of its own that is read for the first time is let go again when it ends, as if
/// it had not been read: for a look from outside the game, which must change nothing in it.
class RecordsLookedAt {
public:
    RecordsLookedAt() { ++State().Depth; }
    ~RecordsLookedAt() {
        if (--State().Depth == 0) {
            for (const std::function<void()>& forget : std::exchange(State().ToForget, {})) {
                forget();
            }
        }
    }
    RecordsLookedAt(const RecordsLookedAt&) = delete;
    RecordsLookedAt& operator=(const RecordsLookedAt&) = delete;

    static bool IsOn() { return State().Depth > 0; }
    static void ForgetAtEnd(std::function<void()> forget) { State().ToForget.push_back(std::move(forget)); }

private:
    struct Looks {
        int Depth = 0;
        std::vector<std::function<void()>> ToForget;
    };
    static Looks& State() { return Global<Looks>(); }
};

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
            // Once for each kind of record: it is written again with the others when the folder has lost it.
            static const bool isListed = (DataBase::HeldRecords().push_back(&SaveIfLoaded), true);
            static_cast<void>(isListed);
            if (RecordsLookedAt::IsOn()) {
                RecordsLookedAt::ForgetAtEnd([] { Slot().reset(); });
            }
        }
        return *record;
    }

    /// Whether this run has read the record.
    static bool IsLoaded() { return Slot() != nullptr; }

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
