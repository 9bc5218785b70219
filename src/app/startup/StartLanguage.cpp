/*
 * Decides which language a start plays in and can recover the player's choice straight from the
 * save files. `ChosenLanguageIn` takes each file through a bounded read, unarchiving, JSON parsing
 * and decoding into an `AppData` record, and moves on to the next file when a step fails.
 * `StartLanguage` reduces a choice and the system's language to one that is offered.
 */
#include "app/startup/StartLanguage.h"

#include <algorithm>
#include <fstream>

#include "app/data/AppData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDKeyedArchiver.h"
#include "framework/language/ZDLocalizedString.h"

namespace Game {
namespace {

/// Far more than the settings ever take, so that no file put in their place is read whole.
constexpr std::streamsize kLargestSettingsFile = 1 << 20;

std::optional<std::string> ReadSmallFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // One byte beyond the limit is asked for, to tell a file that just fits from one that is too
    // large: 1048576 bytes pass, while 1048577 are refused and not cut short.
    std::string bytes(kLargestSettingsFile + 1, '\0');
    file.read(bytes.data(), kLargestSettingsFile + 1);
    const std::streamsize read = file.gcount();
    // A file that is missing or empty gives a count of 0 and ends here as well.
    if (read <= 0 || read > kLargestSettingsFile) {
        return std::nullopt;
    }
    bytes.resize(static_cast<size_t>(read));
    return bytes;
}

}  // namespace

const std::vector<ZDLanguageType>& OfferedLanguages() {
    using enum ZDLanguageType;
    // Built once, on the first call, so the returned reference stays valid and the separate calls
    // in `StartLanguage` yield iterators of the same vector.
    static const std::vector<ZDLanguageType> languages = {
        English,  Russian, Portuguese, Spanish, SimpleChinese, TraditionalChinese, German,     Italian, French,
        Japanese, Korean,  Vietnamese, Turkish, Thai,          Ukrainian,          Indonesian, Filipino};
    return languages;
}

ZDLanguageType StartLanguage(ZDLanguageType chosen, ZDLanguageType system) {
    // The system's language counts only when nothing was chosen. A choice that is not offered
    // leads to English, not to the system's language.
    const ZDLanguageType wanted = chosen == ZDLanguageType::None ? system : chosen;
    return std::ranges::find(OfferedLanguages(), wanted) != OfferedLanguages().end() ? wanted : ZDLanguageType::English;
}

ZDLanguageType ChosenLanguageIn(const std::string& folder, std::string_view saveKey) {
    // The record's file, and else its backup, as the settings are read at a start.
    for (const std::string_view stem : {"appdata", "appdatabk"}) {
        const std::optional<std::string> bytes = ReadSmallFile(folder + "/" + std::string(stem) + ".bin");
        // Each step runs only if the one before gave a value, so one test below covers a failure
        // in any of them.
        const std::optional<std::string> json = bytes ? ZDKeyedArchiver::UnarchiveJson(*bytes, saveKey) : std::nullopt;
        const std::optional<JsonData> document = json ? JsonData::Parse(*json) : std::nullopt;
        if (!document || !document->IsObject()) {
            continue;
        }
        try {
            // Made afresh for each file, so that a record filled halfway from the first leaves
            // nothing behind for the backup.
            AppData record;
            if (ZDDecoder(*document).ReadInto(record)) {
                // The first record that decodes settles the answer. If it holds no choice, the
                // backup is not asked.
                return record.GetAppSettings().LanguageSetting();
            }
        } catch (const std::exception& failure) {
            // Not the record: its backup may be.
            Log::Info("the settings in {} cannot be read: {}", stem, failure.what());
        }
    }
    return ZDLanguageType::None;
}

ZDLocalizedTextFile DefaultTextsIn(ZDLanguageType language) {
    ZDLocalizedTextFile texts(ZDLocalizedString::DefaultLocalizedFileName);
    texts.Load(language);
    return texts;
}

}  // namespace Game
