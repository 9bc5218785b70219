/*
 * Fills a table from its JSON file, taking the parsed copy that another thread read ahead if there
 * is one, and otherwise loading and parsing the bytes here. A missing file, text that is not JSON
 * and an exception out of `Parse` all end as a logged content error and a false result.
 */
#include "app/config/ConfigBase.h"

namespace Game {

std::shared_ptr<TableFile> TableFile::Read(const AssetFile& file) {
    std::string problem;
    std::optional<JsonData> json = JsonData::Parse(file.bytes, &problem);
    if (!json) {
        throw std::runtime_error(problem);
    }
    return std::make_shared<TableFile>(std::move(*json));
}

bool ConfigBase::LoadFile() {
    const std::string path = GetFilePath();
    // Declared outside the `try`, so the parser's message and an exception's text reach the same
    // log line.
    std::string problem;
    try {
        if (const auto ahead = Catalogue::TakeReadAhead<TableFile>(path)) {
            Parse(ahead->Json);
            return true;
        }
        const auto file = Catalogue::TryLoad<DataAsset>(path);
        if (!file) {
            Log::ContentError("[E]:load ConfigBase file err ->{}", path);
            return false;
        }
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
