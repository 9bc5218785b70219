#pragma once

#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace Game {

/// The red badge that asks for attention, with a number in its child "Num" or as a plain dot.
class RedPoint : public Component {
public:
    void SetNum(int value) { ShowNumber(std::to_string(value), value < 10); }
    void SetNum(std::string_view text) { ShowNumber(text, Strings::Utf16Length(text) < 2); }

    /// Hides the number for good.
    void ShowTip() {
        if (const Ref<Text>& number = NumText()) {
            number->Node().SetActive(false);
        }
        Show();
    }

    void Show() {
        if (!Node().IsActiveSelf()) {
            Node().SetActive(true);
            Log::Info("showRedpoint!!!");
        }
    }

    void Hide() { Node().SetActive(false); }

private:
    void ShowNumber(std::string_view text, bool isShort) {
        constexpr int kShortSize = 44;
        constexpr int kLongSize = 33;
        Show();
        // A badge drawn as a plain dot has no number to set.
        if (const Ref<Text>& number = NumText()) {
            if (const int size = isShort ? kShortSize : kLongSize; number->FontSize() != size) {
                number->SetFontSize(size);
            }
            number->SetText(text);
        }
    }

    const Ref<Text>& NumText() {
        if (!_numText) {
            _numText = Find<Text>("Num");
        }
        return _numText;
    }

    Ref<Text> _numText;
};

}  // namespace Game
