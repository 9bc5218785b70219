#include "tools/testscene/TestLayerBase.h"

#include "app/data/AppSettings.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "match3/scene/panels/BaseUIPanel.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {

void TestLayerBase::Awake() {
    const Ref<BaseUIPanel> topBar = Child<BaseUIPanel>("TopUI");
    topBar->Init();
    _language = topBar->Child<DropDown>("Language");
    _language->OnValueChanged += Bind(this, [this](int) { SetLanguageType(); });
    InitLanguage();
}

void TestLayerBase::InitLanguage() {
    ZDLanguageManager& languages = ZDLanguageManager::Instance();
    if (const ZDLanguageType saved = DataManager::SharedAppSettings().LanguageSetting();
        saved != ZDLanguageType::None) {
        languages.SetGameLangauge(saved);
    }
    // The list is built once, when the panel is created.
    _supportLanguages = languages.SupportLanguages;
    _currentLanguage = languages.GameLangauge();
    std::vector<std::string> names;
    int current = 0;
    for (const ZDLanguageType language : _supportLanguages) {
        if (language == _currentLanguage) {
            current = static_cast<int>(names.size());
        }
        names.push_back(LanguageName(language));
    }
    _language->ClearOptions();
    _language->AddOptions(names);
    // Unlike the test scene's, this selection is an ordinary change that its listeners hear.
    _language->SetValue(current);
}

void TestLayerBase::SetLanguageType() {
    const int index = _language->Value();
    if (index >= static_cast<int>(_supportLanguages.size())) {
        return;
    }
    _currentLanguage = _supportLanguages[index];
    ZDLanguageManager::Instance().SetGameLangauge(_currentLanguage);
    DataManager::SharedAppSettings().SetLanguageSetting(_currentLanguage);
    DataManager::SaveAppData();
    ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_UpdatedLanguage);
}

}  // namespace Game::Tests
