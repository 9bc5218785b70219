/*
 * Saves and loads the installation's three parts as one archive, with a main file and a backup.
 */
#include "app/data/AppData.h"

#include "app/data/FileConfig.h"
#include "framework/coding/ZDKeyedArchiver.h"

namespace Game {

bool AppData::IsCoderNeed() const {
    return _didSaveFail || _appInfo.IsCoderNeed() || _appSettings.IsCoderNeed() || _appPurchase.IsCoderNeed();
}

bool AppData::Save() const {
    // A part calls `CoderCompleted` once it is encoded, before the outcome of the archiving is
    // known. Remembering a failure keeps `IsCoderNeed` true until a later save succeeds.
    _didSaveFail = !Archive();
    return !_didSaveFail;
}

std::string AppData::DataFileName() const {
    return FileConfig::AppDataFile();
}

std::string AppData::BackupFileName() const {
    return FileConfig::AppDataBackupFile();
}

void AppData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("a", _appInfo);
    coder.Encode("b", _appSettings);
    coder.Encode("c", _appPurchase);
}

void AppData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("a", _appInfo);
    decoder.Decode("b", _appSettings);
    decoder.Decode("c", _appPurchase);
}

}  // namespace Game
