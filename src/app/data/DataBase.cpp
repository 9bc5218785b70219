#include "app/data/DataBase.h"

#include "app/data/FileConfig.h"
#include "app/data/SaveSums.h"
#include "engine/ports/Ports.h"
#include "framework/coding/ZDEncryptRC4.h"
#include "framework/coding/ZDKeyedArchiver.h"

namespace Game {

bool DataBase::Save() const {
    return Archive();
}

bool DataBase::Archive() const {
    const std::string path = DataFileName();
    const std::string key = FileConfig::GameEncryptKey();
    const std::string json = ZDEncoder::ToJson(*this);
    const std::string bytes = ZDEncryptRC4::Encrypt(json, key);
    // The sum goes first, and the file may follow it in a later step: either content is the game's until both are in.
    SaveSums::Expect(path, bytes);
    if (!ZDKeyedArchiver::ArchiveJsonToFile(json, path, key)) {
        return false;
    }
    SaveSums::Note(path, bytes);
    return true;
}

void DataBase::Backup() const {
    // A spare copy: losing it to a power cut costs nothing while the file it copies is whole.
    FileSystem& files = Ports::Files();
    const std::optional<std::string> bytes = files.Read(DataFileName());
    if (bytes && files.Copy(DataFileName(), BackupFileName())) {
        // A file read before the game kept sums is known from now on.
        SaveSums::Note(DataFileName(), *bytes);
        SaveSums::Note(BackupFileName(), *bytes);
    }
}

bool DataBase::HasArchive() const {
    return Ports::Files().Exists(DataFileName()) || Ports::Files().Exists(BackupFileName());
}

std::string DataBase::RefusalOf(const std::string& path) const {
    const std::optional<std::string> bytes = Ports::Files().Read(path);
    if (!bytes) {
        return Ports::Files().Exists(path) ? "cannot be read" : "is missing";
    }
    const std::string copyOf = path == BackupFileName() ? DataFileName() : std::string();
    if (SaveSums::Check(path, *bytes, copyOf) == SaveSums::Verdict::Changed) {
        return "was changed outside the game";
    }
    return {};
}

void DataBase::NotePassedOver(std::string_view why, std::string_view whyBackup) const {
    if (whyBackup.empty()) {
        Log::Warning("{} {}, and its backup {} is read instead", DataFileName(), why, BackupFileName());
    } else if (HasArchive()) {
        Log::Warning("{} {}, and its backup {}: the record starts anew", DataFileName(), why, whyBackup);
    }
}

void DataBase::SetArchiveAside() const {
    FileSystem& files = Ports::Files();
    for (const std::string& file : {DataFileName(), BackupFileName()}) {
        if (!files.Exists(file)) {
            continue;
        }
        std::string aside = file + ".unreadable";
        for (int number = 2; files.Exists(aside); ++number) {
            aside = Strings::Format("{0}.unreadable{1}", file, number);
        }
        Log::Warning("{} cannot be read, and is kept as {}", file, aside);
        files.Rename(file, aside);
    }
}

}  // namespace Game
