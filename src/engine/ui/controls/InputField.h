#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// One line of text that the player types. A tap starts the editing; Enter or a tap elsewhere ends it.
class InputField final : public Selectable {
public:
    /// Is given the text, the position and a typed UTF-16 unit; answers the unit to add, or 0 for none.
    Callback<char16_t(const std::string&, int, char16_t)> OnValidateInput;
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;
    /// In UTF-16 units; 0 means none.
    int CharacterLimit = 0;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    bool IsFocused() const { return _isFocused; }
    void ActivateInputField();
    void DeactivateInputField();

    void Expose(Fields& fields) override;

protected:
    void OnEnable() override { ShowText(); }
    void OnDisable() override { DeactivateInputField(); }
    void Update() override;
    void OnClicked() override { ActivateInputField(); }

private:
    void Type(char32_t character);
    void ShowText();
    void ShowCaret();

    std::string _text;
    bool _isFocused = false;
    Ref<Text> _label;
    Ref<Graphic> _placeholder;
    Ref<Image> _caret;
};

}  // namespace Engine
