#pragma once

#include <map>
#include <string>

#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "framework/language/LocalizedFileTag.h"
#include "framework/language/ZDLanguage.h"
#include "framework/widgets/NodeProperties.h"

namespace Zendal3D {

using FontSizeDictionary = std::map<ZDLanguageType, int>;
using LineSpacingDictionary = std::map<ZDLanguageType, float>;
using PosDictionary = std::map<ZDLanguageType, Vec3>;
using LanguageIntDictionary = std::map<ZDLanguageType, int>;
using LanguageFloatDictionary = std::map<ZDLanguageType, float>;
using LanguageVector3Dictionary = std::map<ZDLanguageType, Vec3>;

class ZDLocalizedTextOptions;

/// The label of every word that the player reads. Its string comes from a table, and its font, size, spacing and
/// place follow the game's language.
class ZDLocalizedText : public NodeProperties<Text> {
public:
    /// Fills the "{0}" of the table's string: set it before the key.
    std::string Param1;
    /// When set, the "{0}" is this key's string of the same table, so that it follows the language too.
    std::string Param1Key;
    /// When set, colours every second part between "#" marks of the table's string in it: set it before the key.
    std::string HighlightColor;

    static Ref<ZDLocalizedText> Create(std::string_view name = {}) {
        return CreateWidget<ZDLocalizedText>(name, "ZDLocalizedText");
    }

    /// Colours every second part between "#" marks.
    static std::string CheckHighLight(std::string_view text, std::string_view color = "#40CE1F");

    const std::string& LocalizedKey() const { return _localizedKey; }
    void SetLocalizedKey(std::string_view key) { SetLocalized(key, _localizedFileTag); }
    LocalizedFileTag GetLocalizedFileTag() const { return _localizedFileTag; }
    void SetLocalizedFileTag(LocalizedFileTag tag) { SetLocalized(std::string(_localizedKey), tag); }
    void SetLocalized(std::string_view key, LocalizedFileTag tag);
    /// Makes the spaces breaking or not, as the language wants them, and removes emoji.
    void SetText(std::string_view text) override;

    int DesignFontSize() const { return _designFontSize; }
    void SetDesignFontSize(int size);
    int PerfectWidth() const { return _perfectWidth; }
    void SetPerfectWidth(int width);
    void SetLocalizedFontSize(ZDLanguageType language, int fontSize);
    void SetLocalizedFontSize(const FontSizeDictionary& sizes);
    void SetLocalizedLineSpacing(ZDLanguageType language, float lineSpacing);
    void SetLocalizedLineSpacing(const LineSpacingDictionary& spacings);

    float Opacity() const { return Alpha(); }
    void SetOpacity(float opacity) { SetAlpha(opacity); }
    /// None when the label has no such effect; its opacity then reads 1 and cannot be set.
    Shadow* GetShadow() const { return Outline::PlainShadowOn(Node()); }
    Outline* GetOutline() const { return Get<Outline>().Get(); }
    float ShadowOpacity() const;
    void SetShadowOpacity(float opacity);
    float OutlineOpacity() const;
    void SetOutlineOpacity(float opacity);

    /// Takes the template's values, once, before any step changes them.
    void Init();
    /// Applies the game's language when it has changed, by the steps below.
    void Reload();
    void ReloadFont();
    void ReloadFontSize();
    void ReloadResize();
    void ReloadText();
    void ReloadPerfectWidth();
    void ReloadLineSpacing() { Init(); }
    void AdjustLineSpaceByLanuage();
    void AdjustTextPosByLanuage();

    void Expose(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LocalizedFileTag _localizedFileTag = LocalizedFileTag::None;
    std::string _localizedKey;
    int _perfectWidth = 0;
    FontSizeDictionary _i18nSizes;
    LineSpacingDictionary _i18nLineSpace;
    PosDictionary _i18nMoveSizes;
    Vec3 _defaultPos{};
    bool _isChangeMove = false;

    /// The options that the template keeps beside the label, found by `Init`.
    Ref<ZDLocalizedTextOptions> _textOptions;
    int _designFontSize = 0;
    float _lineSpacing = 0;
    int _resizeMaxSize = 0;
    int _resizeMinSize = 0;
    bool _lineBreakWithoutSpace = true;
    bool _didInit = false;
    ZDLanguageType _currentLanguageType = ZDLanguageType::None;
};

/// Marks a dialog's title.
class AlertTitleLabel final : public ZDLocalizedText {};

/// Marks a dialog's explanation.
class AlertInfoLabel final : public ZDLocalizedText {};

/// Sizes and spacings by language that a template may keep beside a label.
class ZDLocalizedTextOptions final : public Component {
public:
    FontSizeDictionary LocalizedFontSize;
    LineSpacingDictionary LocalizedLineSpacing;
};

}  // namespace Zendal3D
