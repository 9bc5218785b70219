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
    if (const auto table = _tables.find(file); table != _tables.end()) {
        return table->second;
    }
    // One that fails to load is not kept, and is tried again at the next lookup.
    ZDLocalizedTextFile table(file);
    if (!table.Load()) {
        _missing = ZDLocalizedTextFile(file);
        return _missing;
    }
    return _tables.emplace(file, std::move(table)).first->second;
}

}  // namespace Zendal3D
