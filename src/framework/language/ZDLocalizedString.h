#pragma once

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

    const ZDLocalizedTextFile& DefaultTextFile() { return Table(DefaultLocalizedFileName); }
    /// Also lends the table to the host, for its own dialogs.
    void LoadDefaultTextFile();
    void Clear() { _tables.clear(); }

private:
    const ZDLocalizedTextFile& Table(std::string_view file);

    std::map<std::string, ZDLocalizedTextFile, std::less<>> _tables;
    /// Stands for the table that failed to load last, with no texts.
    ZDLocalizedTextFile _missing{""};
};

}  // namespace Zendal3D
