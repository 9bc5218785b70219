#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/InputField.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// Keeps emoji and other characters that the fonts lack out of an input field.
class InputDelEmoji final : public Component {
public:
    /// Answers the typed unit, or 0 when one of the patterns matches it.
    char16_t MyOnValidateInput(const std::string& text, int charIndex, char16_t addedChar);
    bool BEmoji(std::u16string_view text) const;
    /// A pattern is a class of characters as in a regular expression: "\p{Cs}", "[a-z]".
    void AddPatterns(std::string pattern) { _patterns.push_back(std::move(pattern)); }
    void ClearPatterns() { _patterns.clear(); }

    void Expose(Fields& fields) override;

protected:
    void Start() override;

private:
    std::vector<std::string> _patterns;
    Ref<InputField> _input;
    Ref<Text> _finalText;
    Ref<Text> _liveText;
};

}  // namespace Zendal3D
