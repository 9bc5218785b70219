#include "framework/language/ZDLocalizedString.h"

#include "engine/ports/Ports.h"

namespace Zendal3D {

std::string ZDLocalizedString::GetString(std::string_view key, std::string_view file) {
    const ZDLocalizedTextFile& table = Table(file);
    if (!key.empty() && !table.HasString(key)) {
        Log::ContentError("No text \"{}\" in {}", key, table.FileName);
    }
    return table.GetString(key);
}

void ZDLocalizedString::LoadDefaultTextFile() {
    DefaultTextFile();
    Ports::Phone().SetStringSource([](const std::string& key) { return Instance().DefaultTextFile().GetString(key); });
}

const ZDLocalizedTextFile& ZDLocalizedString::Table(std::string_view file) {
    file = file.empty() ? DefaultLocalizedFileName : file;
    auto table = _tables.find(file);
    if (table == _tables.end()) {
        // One that fails to load is kept, empty, so that it is not read again on every lookup.
        table = _tables.emplace(file, ZDLocalizedTextFile(file)).first;
        table->second.Load();
    }
    return table->second;
}

}  // namespace Zendal3D
