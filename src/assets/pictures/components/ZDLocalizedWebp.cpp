/*
 * Turns a folder and the current language into a key for the base class to load, when enabled,
 * when the folder changes and when the language does.
 */
#include "assets/pictures/components/ZDLocalizedWebp.h"

#include "framework/language/ZDLanguageManager.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

void ZDLocalizedWebp::SetLocalizedWebp(std::string folder) {
    _localizedWebp = std::move(folder);
    Reload();
}

void ZDLocalizedWebp::Reload() {
    if (!_localizedWebp.empty()) {
        // For the folder "title" and the code "en" the key is "title/en.bytes".
        ReloadWebpTexture(_localizedWebp + "/" + ZDLanguage::GetCode(ZDLanguageManager::CurrentGameLanguage()) +
                          ".bytes");
    }
}

void ZDLocalizedWebp::Expose(Fields& fields) {
    ZDRawImageWebp::Expose(fields);
    fields("localizedWebp", _localizedWebp);
}

void ZDLocalizedWebp::OnEnable() {
    ZDEventCenter::Instance().AddListener(kUpdatedLanguageEvent, Bind(this, &ZDLocalizedWebp::Reload));
    // The language may have changed while no listener was registered; if it has not, the base
    // class sees the same key and returns at once.
    Reload();
}

void ZDLocalizedWebp::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

}  // namespace Game
