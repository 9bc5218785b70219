/*
 * Lists the supported languages and puts a choice into effect at once. StartInit ties each row to
 * Choose, which switches the language, saves it and posts the event for listeners, and
 * UpdateStatus then redraws the marks.
 */
#include "home/settings/LanguageView.h"

#include "app/data/AppSettings.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "assets/ResManager.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

namespace {

std::string RowOf(ZDLanguageType language) {
    return "Container/List/" + ZDLanguage::GetName(language);
}

}  // namespace

void LanguageView::StartInit() {
    BaseView::StartInit();
    for (const ZDLanguageType language : ZDLanguageManager::Instance().SupportLanguages) {
        BindButton(RowOf(language), Bind(this, [this, language] { Choose(language); }));
    }
    UpdateStatus();
}

void LanguageView::Choose(ZDLanguageType language) {
    // A tap on the language in use saves nothing and posts no event.
    if (language == ZDLanguageManager::CurrentGameLanguage()) {
        return;
    }
    // Set first, because UpdateStatus reads the current language back and would otherwise mark the
    // old row.
    ZDLanguageManager::Instance().SetGameLangauge(language);
    DataManager::SharedAppSettings().SetLanguageSetting(language);
    DataManager::SaveAppData();
    // A kept popup wrote its durations and counts in the old language, and would show them so when opened again.
    ResManager::Instance().ReleaseParkedViews();
    ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_UpdatedLanguage);
    UpdateStatus();
}

// Sets both backgrounds of every row, so the old mark goes without the view remembering where it
// was.
void LanguageView::UpdateStatus() const {
    for (const ZDLanguageType language : ZDLanguageManager::Instance().SupportLanguages) {
        const bool selected = language == ZDLanguageManager::CurrentGameLanguage();
        Child(RowOf(language) + "/SelectBg")->SetActive(selected);
        Child(RowOf(language) + "/NormalBg")->SetActive(!selected);
    }
}

}  // namespace Game
