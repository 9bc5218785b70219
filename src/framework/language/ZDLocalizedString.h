#pragma once

#include <atomic>

#include "framework/language/ZDLocalizedTextFile.h"
#include "framework/runtime/Singleton.h"

namespace Zendal3D {

/// Looks texts up by key and table, in the game's language. A table is read on first use.
class ZDLocalizedString : public Singleton<ZDLocalizedString> {
public:
    static constexpr std::string_view DefaultLocalizedFileName = "ZDLocalizedText/ZDLocalizedText.xml";

    /// A missing text is a content error, and shows as its key.
    static std::string Localized(std::string_view key, std::string_view file = {}) {
        return Instance().GetString(key, file);
    }
    static void ClearCache() { Instance().Clear(); }

    std::string GetString(std::string_view key, std::string_view file = {});
    bool HasString(std::string_view key, std::string_view file = {}) { return Table(file).HasString(key); }
    /// The default table's text, or the key. Reads nothing in, so that the host may ask from a thread of its own.
    std::string GetStringThreadSafe(std::string_view key) const;

    const ZDLocalizedTextFile& DefaultTextFile() { return Table(DefaultLocalizedFileName); }
    void LoadDefaultTextFile() { DefaultTextFile(); }
    /// Reads the default table again at once, in the game's language, and forgets the others until they are next
    /// asked for.
    void Clear();

private:
    const ZDLocalizedTextFile& Table(std::string_view file);

    /// Never moves, so that the host can read it while the game changes its language.
    ZDLocalizedTextFile _defaultTextFile{DefaultLocalizedFileName};
    std::atomic<bool> _isDefaultLoaded = false;
    std::map<std::string, ZDLocalizedTextFile, std::less<>> _cacheTexts;
    /// Stands for the table that failed to load last, with no texts.
    ZDLocalizedTextFile _missing{""};
};

namespace Android {

/// What the host asks for the texts of its own dialogs, from any of its threads: the default table's.
class ZDLocalizedString {
public:
    static ZDLocalizedString& Instance();

    std::string getString(const std::string& key) const;

private:
    ZDLocalizedString() = default;
};

}  // namespace Android

}  // namespace Zendal3D
