#pragma once

#include <vector>

#include "framework/language/ZDLanguage.h"
#include "framework/runtime/Singleton.h"

namespace Zendal3D {

/// Posted once the game's language has changed.
inline constexpr const char* kUpdatedLanguageEvent = "CustomEvent_UpdatedLanguage";

/// Decides which language the texts are shown in.
class ZDLanguageManager : public Singleton<ZDLanguageManager> {
public:
    /// The languages on offer, in the order of the language list.
    std::vector<ZDLanguageType> SupportLanguages;

    ZDLanguageManager() { SetDefaultSupportLanguages(); }

    static ZDLanguageType CurrentGameLanguage() { return Instance().GameLangauge(); }
    static ZDLanguageType CurrentSystemLanguage() { return Instance().SystemLanguage(); }
    static ZDLanguageType GetSystemLanguage();

    ZDLanguageType SystemLanguage() const { return _systemLanguage; }
    /// Until one is set: the system's language if that is on offer, or else English.
    ZDLanguageType GameLangauge();
    /// Refuses a language that is not on offer. A change reloads the string tables.
    void SetGameLangauge(ZDLanguageType language);

    void SetDefaultSupportLanguages();
    void AddSupportLanguage(ZDLanguageType language);
    bool IsSupportLanguage(ZDLanguageType language) const;

private:
    ZDLanguageType _systemLanguage = GetSystemLanguage();
    ZDLanguageType _gameLanguage = ZDLanguageType::None;
};

}  // namespace Zendal3D
