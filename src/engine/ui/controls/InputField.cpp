/*
 * Edits a text at its end with the characters typed in each frame. While focused, Update passes
 * them one by one to Type, whose changes go through SetText, so that the limit, the label and the
 * change event are handled in one place. It then places the caret and looks for a press outside,
 * which ends the focus and reports the text.
 */
#include "engine/ui/controls/InputField.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectUtility.h"

namespace Engine {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;
/// How far the caret reaches below the baseline, as a share of its height.
constexpr float kCaretDescent = 0.15f;

}  // namespace

void InputField::SetText(std::string_view text) {
    std::string limited = CharacterLimit > 0 ? Strings::Utf16Prefix(text, CharacterLimit) : std::string(text);
    if (limited != _text) {
        _text = limited;
        ShowText();
        // Passes the local copy, which stays the same if a listener calls SetText and alters
        // _text.
        OnValueChanged.Run(limited);
    }
}

void InputField::ActivateInputField() {
    if (!_isFocused && IsActiveAndEnabled()) {
        _isFocused = true;
    }
}

void InputField::DeactivateInputField() {
    if (_isFocused) {
        // Cleared before the event, so that a listener that ends the editing again does nothing.
        _isFocused = false;
        ShowCaret();
        OnEndEdit.Run(std::string(_text));
    }
}

void InputField::Update() {
    if (!_isFocused) {
        return;
    }
    for (const char32_t character : Strings::ToUtf32(Input::TypedText())) {
        Type(character);
    }
    ShowCaret();
    if (Input::PointerDown() && !RectUtility::ContainsScreenPoint(Node(), Input::PointerPosition())) {
        DeactivateInputField();
    }
}

void InputField::Type(char32_t character) {
    if (character == U'\n') {
        DeactivateInputField();
    } else if (character == U'\b') {
        const std::u32string characters = Strings::ToUtf32(_text);
        // Removes a whole code point, not a single UTF-16 unit. On an empty text, size() - 1 wraps
        // to the largest value, which substr cuts to the length, so nothing changes.
        SetText(Strings::ToUtf8(characters.substr(0, characters.size() - 1)));
    } else if (_isFocused && character >= U' ') {
        std::u16string units = Strings::ToUtf16(_text);
        // A character above U+FFFF comes as two UTF-16 units; the validator sees each alone, at
        // the position after those already accepted.
        for (const char16_t typed : Strings::ToUtf16(Strings::ToUtf8(std::u32string(1, character)))) {
            const int position = static_cast<int>(units.size());
            if (const char16_t unit = OnValidateInput ? OnValidateInput(_text, position, typed) : typed) {
                units += unit;
            }
        }
        SetText(Strings::ToUtf8(units));
    }
}

void InputField::ShowText() {
    if (_label) {
        // Typed tags must show as plain characters.
        _label->Style.richText = false;
        _label->SetText(_text);
    }
    if (_placeholder) {
        _placeholder->RendererAlpha = _text.empty() ? 1 : 0;
    }
}

void InputField::ShowCaret() {
    if (!_label) {
        return;
    }
    if (!_caret) {
        _caret = GameObject::Create("Caret", &_label->Node())->Add<Image>();
        _caret->RaycastTarget = false;
        // The pivot lies 15% up the caret, so one that is 40 high reaches 6 below the text's end
        // point.
        _caret->GetRectTransform().SetPivot({0, kCaretDescent});
    }
    // Lit for the first half of each blink period.
    const bool isLit = _isFocused && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2;
    _caret->RendererAlpha = isLit ? 1 : 0;
    _caret->SetColor(_label->GetColor());
    _caret->GetRectTransform().SetSizeDelta({kCaretWidth, _label->Style.size});
    _caret->Node().SetLocalPosition(Vec3(_label->Layout().End(), 0));
}

void InputField::Expose(Fields& fields) {
    Selectable::Expose(fields);
    fields("text", _text);
    fields("label", _label);
    fields("placeholder", _placeholder);
    fields("limit", CharacterLimit);
}

}  // namespace Engine
