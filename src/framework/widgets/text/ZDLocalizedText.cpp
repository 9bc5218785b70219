/*
 * Keeps a label's string, font, sizes, line spacing and place in step with the game's language.
 * While enabled, the label listens for the language event and answers it with Reload, which runs
 * the single steps in order. Init saves the template's values before a step overwrites them, and
 * the saved values later serve languages that have no entry of their own. The setters store a
 * value and then run just the step that applies it.
 */
#include "framework/widgets/text/ZDLocalizedText.h"

#include <utility>

#include "engine/core/Strings.h"
#include "framework/language/LocalizedConstant.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/WidgetHooks.h"
#include "framework/widgets/screen/ZDContentSizeFitter.h"

namespace Zendal3D {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

ZDLanguageType Language() {
    return ZDLanguageManager::CurrentGameLanguage();
}

template <class T>
T ForLanguage(const std::map<ZDLanguageType, T>& values, const T& fallback) {
    const auto found = values.find(Language());
    return found != values.end() ? found->second : fallback;
}

// In these four languages words are not set apart by spaces, so a line need not break at one, and
// SetText makes their spaces no-break ones.
bool BreaksAtSpaces(ZDLanguageType language) {
    using enum ZDLanguageType;
    return language != SimpleChinese && language != TraditionalChinese && language != Japanese && language != Thai;
}

float OpacityOf(const Shadow* effect) {
    return effect ? effect->EffectColor.a : 1;
}

void SetOpacityOf(Shadow* effect, float opacity) {
    if (effect) {
        effect->EffectColor.a = opacity;
    }
}

}  // namespace

// Splitting at the marks puts the marked parts at odd indices: "a#b#c" gives a, b and c, and b is
// coloured. Fewer than two marks leave the text as it is, with its mark. With three marks the part
// after the last one is coloured to the end.
std::string ZDLocalizedText::CheckHighLight(std::string_view text, std::string_view color) {
    const std::vector<std::string> parts = Strings::Split(text, '#');
    if (parts.size() < 3) {
        return std::string(text);
    }
    std::string result;
    for (size_t i = 0; i < parts.size(); ++i) {
        result += i % 2 == 0 ? parts[i] : fmt::format("<color={}>{}</color>", color, parts[i]);
    }
    return result;
}

void ZDLocalizedText::SetLocalized(std::string_view key, LocalizedFileTag tag) {
    _localizedFileTag = tag;
    _localizedKey = key;
    ReloadText();
}

void ZDLocalizedText::SetText(std::string_view text) {
    if (text == GetText()) {
        return;
    }
    std::string shown = _lineBreakWithoutSpace ? Strings::Replace(text, kNoBreakSpace, " ")
                                               : Strings::Replace(text, " ", kNoBreakSpace);
    Text::SetText(WidgetHooks::Instance().FilterEmoji(shown));
}

void ZDLocalizedText::SetDesignFontSize(int size) {
    // Init has to come first, or its first run would later overwrite this size with the
    // template's.
    Init();
    _designFontSize = size;
    ReloadFontSize();
}

void ZDLocalizedText::SetPerfectWidth(int width) {
    _perfectWidth = width;
    ReloadPerfectWidth();
}

void ZDLocalizedText::SetLocalizedFontSize(ZDLanguageType language, int fontSize) {
    _i18nSizes[language] = fontSize;
    if (language == Language()) {
        ReloadFontSize();
    }
}

// Merges the sizes into those already set; languages that are absent from the argument keep their
// entries.
void ZDLocalizedText::SetLocalizedFontSize(const FontSizeDictionary& sizes) {
    for (const auto& [language, size] : sizes) {
        _i18nSizes[language] = size;
    }
    ReloadFontSize();
}

void ZDLocalizedText::SetLocalizedLineSpacing(ZDLanguageType language, float lineSpacing) {
    _i18nLineSpace[language] = lineSpacing;
    AdjustLineSpaceByLanuage();
}

void ZDLocalizedText::SetLocalizedLineSpacing(const LineSpacingDictionary& spacings) {
    for (const auto& [language, spacing] : spacings) {
        SetLocalizedLineSpacing(language, spacing);
    }
}

float ZDLocalizedText::ShadowOpacity() const {
    return OpacityOf(GetShadow());
}

void ZDLocalizedText::SetShadowOpacity(float opacity) {
    SetOpacityOf(GetShadow(), opacity);
}

float ZDLocalizedText::OutlineOpacity() const {
    return OpacityOf(GetOutline());
}

void ZDLocalizedText::SetOutlineOpacity(float opacity) {
    SetOpacityOf(GetOutline(), opacity);
}

void ZDLocalizedText::Init() {
    // The flag is set before the work starts, because ReloadPerfectWidth below calls Init again
    // and would otherwise recurse without end.
    if (std::exchange(_didInit, true)) {
        return;
    }
    _designFontSize = FontSize();
    _lineSpacing = Style.lineSpacing;
    // A template without a maximum size uses its font size as the maximum.
    _resizeMaxSize = Style.maxSize > 0 ? static_cast<int>(Style.maxSize) : FontSize();
    _resizeMinSize = static_cast<int>(Style.minSize);
    _textOptions = Get<ZDLocalizedTextOptions>();
    ReloadPerfectWidth();
}

void ZDLocalizedText::Reload() {
    Init();
    // A label without a table keeps its template's look. The language is not recorded for it, so
    // once it has a tag the next Reload still applies every step.
    if (_currentLanguageType == Language() || _localizedFileTag == LocalizedFileTag::None) {
        return;
    }
    _currentLanguageType = Language();
    // Must precede ReloadText, since SetText chooses between breaking and no-break spaces by this
    // flag.
    _lineBreakWithoutSpace = BreaksAtSpaces(_currentLanguageType);
    ReloadFont();
    ReloadFontSize();
    // Follows ReloadFontSize because, for a best-fit label, it replaces the maximum size that step
    // may have set.
    ReloadResize();
    ReloadText();
    AdjustLineSpaceByLanuage();
    AdjustTextPosByLanuage();
}

void ZDLocalizedText::ReloadFont() {
    Init();
    Style.font = LocalizedConstant::GetLocalizedFont(Language());
}

void ZDLocalizedText::ReloadFontSize() {
    Init();
    // The design size is only the fallback of this map, so with an empty map the font size stays
    // as it is.
    if (_i18nSizes.empty()) {
        return;
    }
    SetFontSize(ForLanguage(_i18nSizes, _designFontSize));
    if (Style.bestFit) {
        Style.maxSize = Style.size;
    }
}

void ZDLocalizedText::ReloadResize() {
    Init();
    if (Style.bestFit) {
        // Starts from the sizes that Init saved, not from the current ones, so that repeated
        // language changes do not add up.
        Style.maxSize = static_cast<float>(LocalizedConstant::GetLocalizedFontSize(Language(), _resizeMaxSize));
        Style.minSize = static_cast<float>(LocalizedConstant::GetLocalizedFontSize(Language(), _resizeMinSize));
    }
}

void ZDLocalizedText::ReloadText() {
    Init();
    // Without a key, a text that was set directly is left alone.
    if (_localizedKey.empty()) {
        return;
    }
    const std::string file = LocalizedConstant::GetLocalizedFile(_localizedFileTag);
    if (file.empty()) {
        SetText(_localizedKey);
        Log::Info("UpdateLocalizedText Error, did not find localizedFile for key: {}", _localizedKey);
        return;
    }
    const std::string text = ZDLocalizedString::Localized(_localizedKey, file);
    const std::string param = Param1Key.empty() ? Param1 : ZDLocalizedString::Localized(Param1Key, file);
    // With a Param1 of "5", "Level {0}" becomes "Level 5". An empty parameter skips the
    // formatting, so a "{0}" would stay visible.
    const std::string filled = param.empty() ? text : Strings::Format(text, param);
    // Highlighting comes after the filling, so "#" marks inside the parameter count as well.
    SetText(HighlightColor.empty() ? filled : CheckHighLight(filled, HighlightColor));
}

void ZDLocalizedText::ReloadPerfectWidth() {
    Init();
    // The fitter is added only for a positive width; going back to 0 leaves an existing fitter
    // with its last width.
    if (_perfectWidth > 0) {
        Node().GetOrAdd<ZDContentSizeFitter>()->SetPerfectWidth(static_cast<float>(_perfectWidth));
    }
}

void ZDLocalizedText::AdjustLineSpaceByLanuage() {
    Init();
    if (!_i18nLineSpace.empty()) {
        Style.lineSpacing = ForLanguage(_i18nLineSpace, _lineSpacing);
    }
}

void ZDLocalizedText::AdjustTextPosByLanuage() {
    Init();
    // Positions need the switch as well as entries. A language without an entry then moves the
    // label to the default position.
    if (!_i18nMoveSizes.empty() && _isChangeMove) {
        Node().SetLocalPosition(ForLanguage(_i18nMoveSizes, _defaultPos));
    }
}

void ZDLocalizedText::OnEnable() {
    ZDEventCenter::Instance().AddListener(kUpdatedLanguageEvent, Bind(this, &ZDLocalizedText::Reload));
    // Catches up with a language change that happened while the label was disabled and not
    // listening.
    Reload();
}

void ZDLocalizedText::OnDisable() {
    ZDEventCenter::Instance().RemoveListener(kUpdatedLanguageEvent, Bind(this, &ZDLocalizedText::Reload));
}

void ZDLocalizedText::Expose(Fields& fields) {
    Text::Expose(fields);
    fields("key", _localizedKey);
    fields("table", _localizedFileTag);
    fields("param", Param1);
    fields("perfectWidth", _perfectWidth);
    fields("sizes", _i18nSizes);
    fields("spacings", _i18nLineSpace);
    fields("positions", _i18nMoveSizes);
    fields("defaultPos", _defaultPos);
    fields("moves", _isChangeMove);
}

}  // namespace Zendal3D
