#include "app/data/DataBase.h"

#include "app/data/FileConfig.h"
#include "engine/ports/Ports.h"
#include "framework/coding/ZDKeyedArchiver.h"

namespace Game {

bool DataBase::Save() const {
    return ZDKeyedArchiver::ArchiveObjectToFile(*this, DataFileName(), FileConfig::GameEncryptKey());
}

void DataBase::Backup() const {
    // A spare copy: losing it to a power cut costs nothing while the file it copies is whole.
    Ports::Files().Copy(DataFileName(), BackupFileName());
}

bool DataBase::HasArchive() const {
    return Ports::Files().Exists(DataFileName()) || Ports::Files().Exists(BackupFileName());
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
