/*
 * Hooks into an input field so that each typed unit is tested against the patterns and dropped on
 * a match. It also copies the text to two optional labels, one at each change and the other when
 * editing ends.
 */
#include "framework/widgets/input/InputDelEmoji.h"

#include <unicode/uniset.h>
#include <algorithm>

namespace Zendal3D {

// The built-in patterns are appended, so those added earlier stay. ClearPatterns removes the
// built-in ones as well if it is called after this.
void InputDelEmoji::Start() {
    // Surrogates, private-use and unassigned characters, and the dingbats.
    _patterns.insert(_patterns.end(), {R"(\p{Cs})", R"(\p{Co})", R"(\p{Cn})", R"([\u2702-\u27B0])"});
    if (!_input) {
        _input = Get<InputField>();
    }
    const auto copyTo = [this](const Ref<Text>& label) {
        return Bind(this, [label](const std::string& value) {
            if (label) {
                label->SetText(value);
            }
        });
    };
    _input->OnValidateInput = Bind(this, &InputDelEmoji::MyOnValidateInput);
    _input->OnEndEdit.Add(copyTo(_finalText));
    _input->OnValueChanged.Add(copyTo(_liveText));
}

char16_t InputDelEmoji::MyOnValidateInput(const std::string&, int, char16_t addedChar) {
    // An emoji above U+FFFF is two surrogates in UTF-16, and each is refused on its own, so
    // looking at one unit at a time is enough.
    return BEmoji({&addedChar, 1}) ? u'\0' : addedChar;
}

bool InputDelEmoji::BEmoji(std::u16string_view text) const {
    return std::ranges::any_of(_patterns, [&](const std::string& pattern) {
        UErrorCode status = U_ZERO_ERROR;
        // The added brackets let a bare "\p{Cs}" and a complete "[a-z]" both be read as a set, the
        // latter as a nested one. A pattern that fails to parse matches nothing.
        const icu::UnicodeSet refused(icu::UnicodeString::fromUTF8("[" + pattern + "]"), status);
        return U_SUCCESS(status) && std::ranges::any_of(text, [&](char16_t unit) { return refused.contains(unit); });
    });
}

void InputDelEmoji::Expose(Fields& fields) {
    fields("input", _input);
    fields("finalText", _finalText);
    fields("liveText", _liveText);
}

}  // namespace Zendal3D
