#include "tools/testscene/TestLayerBase.h"

#include "match3/scene/panels/BaseUIPanel.h"
#include "tools/testscene/LanguageDropDown.h"

namespace Game::Tests {

void TestLayerBase::Awake() {
    const Ref<BaseUIPanel> topBar = Child<BaseUIPanel>("TopUI");
    topBar->Init();
    _language = topBar->Child<DropDown>("Language");
    _language->OnValueChanged += Bind(this, [this](int) { SetLanguageType(); });
    InitLanguage();
}

void TestLayerBase::InitLanguage() {
    // The list is built once, when the panel is created; unlike the test scene's, this selection is an ordinary change
    // that the drop-down's listeners hear.
    FillLanguageDropDown(*_language, _supportLanguages, _currentLanguage, true);
}

void TestLayerBase::SetLanguageType() {
    ApplyPickedLanguage(*_language, _supportLanguages, _currentLanguage);
}

}  // namespace Game::Tests
