/*
 * Fills and times the view that introduces a board element. Init sets the icon, name and text from
 * a guide step; the popup and dismiss calls each set a state flag and leave the completion to a
 * timer.
 */
#include "match3/scene/guides/ElementGuideView.h"

#include "assets/sound/SoundManager.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/guides/widgets/GuideContent.h"
#include "match3/model/levelfile/GuideCfg.h"

namespace Game {

void ElementGuideView::Init(const GuideStepCfg& step, bool withText) {
    constexpr int kLongText = 100;
    constexpr int kLongTextFontSize = 50;
    const int number = ToInt(step.ElementGuide);
    const auto icon = Child<Image>("Container/Iconroot/Icon");
    // The number is padded to three digits: 7 loads guide_element_007 and, below, names
    // Guide.Element_007.
    icon->SetSprite(Sprite::Load(fmt::format("Guide/guide_element_{:03}.bytes", number)));
    icon->Node().SetActive(true);
    Child<ZDLocalizedText>("Container/Name")
        ->SetLocalized(fmt::format("Guide.Element_{:03}", number), LocalizedFileTag::Guide);

    const std::string text = withText ? GuideContent::Prepare(step.GuideContentKey()) : "";
    const auto label = Child<ZDLocalizedText>("Container/Content/Text");
    label->SetText(text);
    // Length is counted in UTF-16 units: a text of 100 or more gets font size 50, except in Thai,
    // where the size is left alone.
    if (Strings::Utf16Length(text) >= kLongText && ZDLanguageManager::CurrentGameLanguage() != ZDLanguageType::Thai) {
        label->SetFontSize(kLongTextFontSize);
    }
}

void ElementGuideView::PlayPopupAnimation() {
    constexpr float kOpeningSeconds = 55.f / 60;
    _isShowing = true;
    SoundManager::PlayEffect(SoundEffect::AlertShow);
    Tween::After(kOpeningSeconds, Bind(this, &ElementGuideView::OnShowCompleted));
}

void ElementGuideView::PlayDismissAnimaton() {
    constexpr float kClosingSeconds = 0.7f;
    // A dismissal asked for while IsAnimating() holds is dropped, not queued, so the caller has to
    // ask again.
    if (!IsAnimating()) {
        _isDismissing = true;
        Get<Animation>()->Play("Ani_ElementGuideView_Close");
        Tween::After(kClosingSeconds, Bind(this, &ElementGuideView::OnDismissCompleted));
    }
}

}  // namespace Game
