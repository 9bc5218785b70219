/*
 * Turns record stems into file paths in the document folder, and fetches the save key.
 */
#include "app/data/FileConfig.h"

#include "engine/core/Strings.h"
#include "engine/ports/Ports.h"
#include "framework/Prelude.h"
#include "framework/platform/ZDFileHelper.h"

namespace Game {

std::string FileConfig::File(std::string_view stem) {
    return Strings::Format("{0}/{1}.bin", ZDFileHelper::DocumentPath(), stem);
}

std::string FileConfig::BackupFile(std::string_view stem) {
    return File(std::string(stem) + "bk");
}

// Asks the settings on each call, so no copy is kept here.
std::string FileConfig::GameEncryptKey() {
    return Ports::GetSettings().Text("save_key");
}

}  // namespace Game
