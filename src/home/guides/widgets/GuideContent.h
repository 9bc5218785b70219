#pragma once

#include "engine/tween/Tween.h"
#include "framework/widgets/ZDNode.h"

namespace Zendal3D {
class ZDLocalizedText;
}

namespace Game {

/// A guide's text box, which types its explanation out.
class GuideContent final : public ZDNode {
public:
    static constexpr std::string_view kDefaultFile = "GuideText/GuideText.xml";

    static Ref<GuideContent> Create();
    /// A guide's text by key, with the words between "#" marks in green.
    static std::string Prepare(std::string_view key, std::string_view file = kDefaultFile);
    /// Whether a text was written under the key.
    static bool HasText(std::string_view key, std::string_view file = kDefaultFile);

    void Init();
    void SetLocalizedFile(std::string file) { _localizedFile = std::move(file); }
    void UpdateContent(std::string_view key, bool animated);

    bool TextPrinting() const { return _textPrintAction.IsActive(); }
    void StopTextPrinting();

    /// Only the animated show calls back.
    void ShowAction(bool animated, Action<> onComplete = {});
    void HiddenAction(bool animated);

private:
    std::string _content;
    std::string _localizedFile{kDefaultFile};
    Ref<ZDLocalizedText> _contentText;
    Tween _textPrintAction;
    Tween _transition;
};

}  // namespace Game
