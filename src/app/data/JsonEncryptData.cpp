/*
 * Stores a record's JSON in a main file and a backup, both under the same key. Save writes the
 * main file alone; Load refreshes the backup once the main file has been decoded, and falls back
 * to it otherwise.
 */
#include "app/data/JsonEncryptData.h"

#include "app/data/FileConfig.h"
#include "framework/coding/ZDKeyedArchiver.h"
#include "framework/platform/ZDFileHelper.h"

namespace Game {

std::string JsonEncryptData::DocumentFilePath() const {
    return ZDFileHelper::DocumentPath() + "/" + GetKey() + ".bin";
}

std::string JsonEncryptData::DocumentBackupPath() const {
    return ZDFileHelper::DocumentPath() + "/" + GetKey() + ".backup";
}

// Tests only that a file exists, so Load may still find neither readable and start afresh.
bool JsonEncryptData::HasArchive() const {
    return Ports::Files().Exists(DocumentFilePath()) || Ports::Files().Exists(DocumentBackupPath());
}

bool JsonEncryptData::Save() const {
    return WriteToFile(DocumentFilePath());
}

bool JsonEncryptData::Load() {
    if (LoadFromFile(DocumentFilePath())) {
        WriteToFile(DocumentBackupPath());
        return false;
    }
    if (LoadFromFile(DocumentBackupPath())) {
        // The main file stays as it was until the next Save.
        return false;
    }
    InitDefaultData();
    return true;
}

bool JsonEncryptData::LoadFromFile(const std::string& path) {
    const std::optional<std::string> json = ZDKeyedArchiver::UnarchiveJsonWithFile(path, FileConfig::GameEncryptKey());
    // Empty text counts as a failed read and never reaches Decode.
    return json && !json->empty() && Decode(*json);
}

bool JsonEncryptData::WriteToFile(const std::string& path) const {
    return ZDKeyedArchiver::ArchiveJsonToFile(Encode(), path, FileConfig::GameEncryptKey());
}

}  // namespace Game
