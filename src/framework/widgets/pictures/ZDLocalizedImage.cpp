/*
 * Picks a picture by base name and current language, with English as the fallback. While enabled
 * it listens for the language event, and Reload compares the new language with the last one seen
 * before it looks anything up.
 */
#include "framework/widgets/pictures/ZDLocalizedImage.h"

#include <utility>

#include "engine/render/Pictures.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/pictures/ZDSpriteAtlasCache.h"

namespace Zendal3D {

void ZDLocalizedImage::SetLocalizedAtlas(std::string_view baseName) {
    _localizedAtlas = baseName;
    // Calls ReloadImage directly, since Reload would do nothing while the language is unchanged.
    ReloadImage();
}

void ZDLocalizedImage::ReloadImage() {
    if (_localizedAtlas.empty()) {
        return;
    }
    const std::string code = ZDLanguage::GetCode(ZDLanguageManager::CurrentGameLanguage());
    // For base "Shop" and code "Fr" the order is picture "Shop/Fr.png", sprite "Shop-Fr", picture
    // "Shop-En.png", sprite "Shop-En".
    const std::pair<std::string, std::string> suffixes[] = {{"/" + code + ".png", "-" + code}, {"-En.png", "-En"}};
    for (const auto& [ofKey, ofSprite] : suffixes) {
        SpritePtr sprite = Pictures::Find(_localizedAtlas + ofKey);
        sprite = sprite ? sprite : ZDSpriteAtlasCache::Instance().GetSpriteAtlas(_localizedAtlas + ofSprite);
        if (sprite) {
            SetSprite(sprite);
            return;
        }
    }
}

void ZDLocalizedImage::Reload() {
    const ZDLanguageType language = ZDLanguageManager::CurrentGameLanguage();
    if (std::exchange(_currentLanguageType, language) != language) {
        ReloadImage();
    }
}

void ZDLocalizedImage::OnEnable() {
    ZDEventCenter::Instance().AddListener(kUpdatedLanguageEvent, Bind(this, &ZDLocalizedImage::Reload));
    // Catches a language change that happened while the listener was removed.
    Reload();
}

void ZDLocalizedImage::OnDisable() {
    ZDEventCenter::Instance().RemoveListener(kUpdatedLanguageEvent, Bind(this, &ZDLocalizedImage::Reload));
}

}  // namespace Zendal3D
