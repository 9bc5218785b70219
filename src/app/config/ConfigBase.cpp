#include "app/config/ConfigBase.h"

namespace Game {

bool ConfigBase::LoadFile() {
    const std::string path = GetFilePath();
    const auto file = Catalogue::TryLoad<DataAsset>(path);
    if (!file) {
        Log::ContentError("[E]:load ConfigBase file err ->{}", path);
        return false;
    }
    std::string problem;
    try {
        if (const auto json = JsonData::Parse(file->Bytes, &problem)) {
            Parse(*json);
            return true;
        }
    } catch (const std::exception& exception) {
        problem = exception.what();
    }
    Log::ContentError("[E]:load file err ->{} {}", path, problem);
    return false;
}

}  // namespace Game
