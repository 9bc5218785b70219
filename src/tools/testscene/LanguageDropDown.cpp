/*
 * Fills a language drop-down and applies the entry picked in it. The two functions share the
 * caller's `supported` list and `current` value: filling writes both, and applying uses the
 * drop-down's index to look up that same list. FillLanguageDropDown therefore has to run first,
 * and the list must keep its order in between.
 */
#include "tools/testscene/LanguageDropDown.h"

#include <string>

#include "app/data/AppSettings.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {

void FillLanguageDropDown(DropDown& dropDown, std::vector<ZDLanguageType>& supported, ZDLanguageType& current,
                          bool notify) {
    ZDLanguageManager& languages = ZDLanguageManager::Instance();
    // None means that no choice was saved, and the manager then keeps the language it already has.
    if (const ZDLanguageType saved = DataManager::SharedAppSettings().LanguageSetting();
        saved != ZDLanguageType::None) {
        languages.SetGameLangauge(saved);
    }
    supported = languages.SupportLanguages;
    current = languages.GameLangauge();
    std::vector<std::string> names;
    // Stays 0 when the current language is not in the list, so the first entry is then selected.
    int selected = 0;
    for (const ZDLanguageType language : supported) {
        if (language == current) {
            selected = static_cast<int>(names.size());
        }
        names.push_back(LanguageName(language));
    }
    dropDown.ClearOptions();
    dropDown.AddOptions(names);
    if (notify) {
        dropDown.SetValue(selected);
    } else {
        dropDown.SetValueWithoutNotify(selected);
    }
}

void ApplyPickedLanguage(const DropDown& dropDown, const std::vector<ZDLanguageType>& supported,
                         ZDLanguageType& current) {
    const int index = dropDown.Value();
    if (index < 0 || index >= static_cast<int>(supported.size())) {
        return;
    }
    current = supported[index];
    // The manager gets the new language before the event is posted, so listeners that reload their
    // texts already read the new one.
    ZDLanguageManager::Instance().SetGameLangauge(current);
    DataManager::SharedAppSettings().SetLanguageSetting(current);
    DataManager::SaveAppData();
    ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_UpdatedLanguage);
}

}  // namespace Game::Tests
