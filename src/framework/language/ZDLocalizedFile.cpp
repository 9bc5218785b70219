/*
 * Puts a language's suffix into a file name, just before the extension, taking the game's current
 * language when none is given.
 */
#include "framework/language/ZDLocalizedFile.h"

#include "engine/core/Strings.h"
#include "framework/language/ZDLanguageManager.h"

namespace Zendal3D {

namespace {

/// Where the extension begins. A compressed file's has two parts, as in b.xml.gz.
size_t ExtensionStart(std::string_view file) {
    // Without a dot rfind gives npos, which min turns into the length, so the suffix goes at the
    // end.
    const size_t last = std::min(file.rfind('.'), file.size());
    const std::string_view extension = file.substr(last);
    const bool compressed = extension == ".ccz" || extension == ".CCZ" || extension == ".gz" || extension == ".GZ";
    // For b.xml.gz the search runs again on "b.xml" and gives 1, hence b-Ru.xml.gz; b.gz has no
    // second dot and keeps its first result.
    return compressed ? std::min(file.substr(0, last).rfind('.'), last) : last;
}

}  // namespace

std::string ZDLocalizedFile::GetLocalizedFile(std::string_view file, ZDLanguageType language) {
    const std::string suffix = GetSuffix(language);
    std::string name(file);
    // A name that already holds the suffix is returned as it is, so a second call adds nothing.
    return Strings::Contains(file, suffix) ? name : name.insert(ExtensionStart(file), suffix);
}

std::string ZDLocalizedFile::GetLocalizedFile(std::string_view file) {
    return GetLocalizedFile(file, ZDLanguageManager::CurrentGameLanguage());
}

}  // namespace Zendal3D
