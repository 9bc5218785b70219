/*
 * Shows a guide's explanation in a box that scales and fades in and out while its text is typed.
 * Two tweens run independently, one for the typing and one for the box, and each is killed before
 * its successor starts, so the latest call wins. Init must have found the text widget before any
 * text is set.
 */
#include "home/guides/widgets/GuideContent.h"

#include "app/util/Highlight.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/widgets/animation/AnimationCurvePools.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

Ref<GuideContent> GuideContent::Create() {
    const auto content = Instantiate<GuideContent>("Common/Guide/GuideContent");
    content->Init();
    return content;
}

std::string GuideContent::Prepare(std::string_view key, std::string_view file) {
    return Highlighted(ZDLocalizedString::Localized(key, file), "#0ac400ff");
}

bool GuideContent::HasText(std::string_view key, std::string_view file) {
    return ZDLocalizedString::Instance().HasString(key, file);
}

void GuideContent::Init() {
    // A second call finds the widget already there and keeps the text on show.
    if (!_contentText) {
        _contentText = Child<ZDLocalizedText>("Bg/titleguide");
        _contentText->SetText("");
    }
}

void GuideContent::UpdateContent(std::string_view key, bool animated) {
    constexpr float kTypingSeconds = 1;
    // An empty key leaves the previous text, and any typing, as it is.
    if (key.empty()) {
        return;
    }
    _textPrintAction.Kill();
    // The whole text is kept so that StopTextPrinting can put it up at once when typing is cut
    // short.
    _content = Prepare(key, _localizedFile);
    _contentText->SetText(animated ? "" : _content);
    if (animated) {
        const auto show = [this](std::string_view typed) { _contentText->SetText(typed); };
        _textPrintAction = Tween::Typewrite(this, _content, kTypingSeconds, show).Ease(Ease::Linear);
    }
}

void GuideContent::StopTextPrinting() {
    if (TextPrinting()) {
        _textPrintAction.Kill();
        _contentText->SetText(_content);
    }
}

void GuideContent::ShowAction(bool animated, Action<> onComplete) {
    constexpr float kSeconds = 0.4f;
    _transition.Kill();
    if (!animated) {
        SetOpacity(1);
        Node().SetLocalScale(1);
        return;
    }
    const auto& curves = AnimationCurvePools::Instance();
    // Both tweens run from the scale and opacity that the last hide left, which are 0.3 and 0
    // after an animated one that finished.
    _transition = Tween::Sequence(this)
                      .Append(Tween::Scale(this, 1, kSeconds).Ease(curves.AlertShowScale))
                      .Join(Tween::Fade(GetCanvasGroup(), 1, kSeconds).Ease(curves.AlertShowOpacity))
                      .OnComplete(std::move(onComplete));
}

void GuideContent::HiddenAction(bool animated) {
    constexpr float kSeconds = 0.35f;
    constexpr float kSettleSeconds = 0.01f;
    _transition.Kill();
    if (!animated) {
        SetOpacity(1);
        Node().SetLocalScale(0);
        _transition = Tween::Fade(GetCanvasGroup(), 0, 0.4f).Ease(Ease::OutSine);
        return;
    }
    const auto& curves = AnimationCurvePools::Instance();
    // Runs on unscaled time, so the box still closes while the game's time is paused.
    _transition = Tween::Sequence(this)
                      .Append(Tween::Scale(this, 0.3f, kSeconds).Ease(curves.AlertDismissScale))
                      .Join(Tween::Fade(GetCanvasGroup(), 0, kSeconds).Ease(curves.AlertDismissOpacity))
                      .AppendInterval(kSettleSeconds)
                      .Unscaled();
}

}  // namespace Game
