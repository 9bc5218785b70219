#pragma once

#include <map>
#include <mutex>

#include "framework/language/ZDLanguage.h"

namespace Zendal3D {

/// One string table in one language: `<strings><string key="Play">Play</string></strings>`.
class ZDLocalizedTextFile {
public:
    std::string FileName;
    ZDLanguageType Language = ZDLanguageType::None;

    explicit ZDLocalizedTextFile(std::string_view fileName) : FileName(fileName) {}
    // Each table keeps a lock of its own; only the texts move.
    ZDLocalizedTextFile(ZDLocalizedTextFile&& other) noexcept;
    ZDLocalizedTextFile& operator=(ZDLocalizedTextFile&& other) noexcept;

    /// Reads the game language's file, or else the English one. Answers whether either was there and parsed.
    bool Load();
    /// The same in a language of its own.
    bool Load(ZDLanguageType language);
    /// Replaces the entries with those before the first child that is no element (a comment, bare text). A document
    /// that is no string table leaves them as they were.
    bool Parse(std::string_view xml);
    void AddString(std::string key, std::string text);

    bool HasString(std::string_view key) const;
    /// The key itself when there is no text for it. Safe from any thread while the main thread reloads the table: a
    /// reader then finds the text, or its key while the table fills again.
    std::string GetString(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> _texts;
    mutable std::mutex _textLock;
};

}  // namespace Zendal3D
