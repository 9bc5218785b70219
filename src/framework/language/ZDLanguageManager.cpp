/*
 * Keeps the list of languages on offer and the one in use. The device's language is read once,
 * when the manager is made, and serves as the first choice until a language is set. Setting
 * another one also makes the string tables reload.
 */
#include "framework/language/ZDLanguageManager.h"

#include <algorithm>

#include "engine/ports/Ports.h"
#include "framework/language/ZDLocalizedString.h"

namespace Zendal3D {

ZDLanguageType ZDLanguageManager::GetSystemLanguage() {
    return ZDLanguage::FromLocale(Ports::Device().Language, Ports::Device().Country);
}

ZDLanguageType ZDLanguageManager::GameLangauge() {
    if (_gameLanguage == ZDLanguageType::None) {
        // The choice is stored, so languages added to the list later do not alter it.
        _gameLanguage = IsSupportLanguage(_systemLanguage) ? _systemLanguage : ZDLanguageType::English;
    }
    return _gameLanguage;
}

void ZDLanguageManager::SetGameLangauge(ZDLanguageType language) {
    if (!IsSupportLanguage(language)) {
        Log::Warning("Warning: setGameLanguage failed! Unsupport language! Add to support list first!!!!");
    } else if (language != _gameLanguage) {
        // Must come before the cache is cleared, because clearing reads the default table again at
        // once, in the language set here.
        _gameLanguage = language;
        ZDLocalizedString::ClearCache();
    }
}

void ZDLanguageManager::SetDefaultSupportLanguages() {
    using enum ZDLanguageType;
    // Replaces the whole list, dropping any languages that were added.
    SupportLanguages = {English, SimpleChinese, TraditionalChinese, French,     Italian, German, Spanish,
                        Russian, Korean,        Japanese,           Portuguese, Turkish, Thai,   Vietnamese};
}

void ZDLanguageManager::AddSupportLanguage(ZDLanguageType language) {
    if (language != ZDLanguageType::None && !IsSupportLanguage(language)) {
        SupportLanguages.push_back(language);
    }
}

bool ZDLanguageManager::IsSupportLanguage(ZDLanguageType language) const {
    return std::ranges::find(SupportLanguages, language) != SupportLanguages.end();
}

}  // namespace Zendal3D
