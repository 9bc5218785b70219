/*
 * Supplies text components with sprites from atlases. The label looks its characters up in the
 * dynamic atlas of its type. The localized renderer builds a sprite name from the current language
 * and rebuilds it on each language event while it is enabled.
 */
#include "assets/atlases/components/AtlasTexts.h"

#include "assets/atlases/WebpAtlasManager.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

void ZDWebpLabel::Expose(Fields& fields) {
    ZDUILabel::Expose(fields);
    fields("atlasType", _atlasType);
    fields("isLeftAligned", _isLeftAligned);
}

SpritePtr ZDWebpLabel::FindSprite(const std::string& name) const {
    return DynamicAtlasMgr::Instance().GetDynamicAtlasByType(_atlasType).GetSprite(name);
}

void ZDLocalizedWebpRenderer::Reload() {
    // OnReloadFinish runs even if the atlas or the renderer was missing, so listeners cannot take
    // it as a sign of success.
    ReloadWebp();
    OnReloadFinish();
}

void ZDLocalizedWebpRenderer::ReloadWebp() const {
    const Ref<WebpAtlas> atlas = WebpAtlasManager::Instance().GetAtlas(_webpAtlasKey);
    const auto renderer = Get<SpriteRenderer>();
    if (!atlas || !renderer) {
        Log::Error("ReloadWebp: {}", _webpAtlasKey);
        return;
    }
    // With the key "TitleAtlas", the prefix "logo" and the code "en" this gives
    // "TitleAtlas-logo-en".
    const std::string name = fmt::format("{}-{}-{}", _webpAtlasKey, _spritePrefix,
                                         ZDLanguage::GetCode(ZDLanguageManager::CurrentGameLanguage()));
    // Asking the atlas directly adds no user, so something else has to keep the atlas loaded.
    renderer->SetSprite(atlas->GetSprite(name));
    // The authored size is used, so the scale at which the sheet was decoded does not affect the
    // result.
    renderer->SetSize(atlas->GetSpriteRect(name).Size() / kPixelsPerUnit);
}

void ZDLocalizedWebpRenderer::Expose(Fields& fields) {
    fields("webpAtlasKey", _webpAtlasKey);
    fields("spritePrefix", _spritePrefix);
}

void ZDLocalizedWebpRenderer::OnEnable() {
    ZDEventCenter::Instance().AddListener(kUpdatedLanguageEvent, Bind(this, &ZDLocalizedWebpRenderer::Reload));
    // Also catches up with a language change that happened while the component was disabled.
    Reload();
}

void ZDLocalizedWebpRenderer::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

float WebpWord3D::GetWordWidth() const {
    const auto renderer = Get<SpriteRenderer>();
    return renderer ? renderer->Size().x : 0;
}

}  // namespace Game
