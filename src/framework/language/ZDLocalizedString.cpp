#include "framework/language/ZDLocalizedString.h"

namespace Zendal3D {

std::string ZDLocalizedString::GetString(std::string_view key, std::string_view file) {
    const ZDLocalizedTextFile& table = Table(file);
    if (!key.empty() && !table.HasString(key)) {
        Log::ContentError("No text \"{}\" in {}", key, table.FileName);
    }
    return table.GetString(key);
}

std::string ZDLocalizedString::GetStringThreadSafe(std::string_view key) const {
    if (key.empty()) {
        return {};
    }
    return _isDefaultLoaded ? _defaultTextFile.GetString(key) : std::string(key);
}

void ZDLocalizedString::Clear() {
    _cacheTexts.clear();
    // A language without the table keeps the texts that it had.
    if (_defaultTextFile.Load()) {
        _isDefaultLoaded = true;
    }
}

const ZDLocalizedTextFile& ZDLocalizedString::Table(std::string_view file) {
    if (file.empty() || file == DefaultLocalizedFileName) {
        if (!_isDefaultLoaded && _defaultTextFile.Load()) {
            _isDefaultLoaded = true;
        }
        if (_isDefaultLoaded) {
            return _defaultTextFile;
        }
        _missing = ZDLocalizedTextFile(DefaultLocalizedFileName);
        return _missing;
    }
    if (const auto table = _cacheTexts.find(file); table != _cacheTexts.end()) {
        return table->second;
    }
    // One that fails to load is not kept, and is tried again at the next lookup.
    ZDLocalizedTextFile table(file);
    if (!table.Load()) {
        _missing = ZDLocalizedTextFile(file);
        return _missing;
    }
    return _cacheTexts.emplace(file, std::move(table)).first->second;
}

namespace Android {

ZDLocalizedString& ZDLocalizedString::Instance() {
    // Made once, whichever thread asks first.
    static ZDLocalizedString instance;
    return instance;
}

std::string ZDLocalizedString::getString(const std::string& key) const {
    // Only tables that the game has made are read: making them is the main thread's.
    const auto* strings = FindGlobal<Zendal3D::ZDLocalizedString>();
    return strings ? strings->GetStringThreadSafe(key) : key;
}

}  // namespace Android

}  // namespace Zendal3D
