#pragma once

#include "app/views/BaseView.h"
#include "engine/ui/controls/InputField.h"

namespace Game {

/// Lets the player type a name.
class NameView final : public BaseView {
public:
    /// Cuts the text to a name's length, and leaves no blank at its start or after another.
    static std::string Tidy(std::string_view text);

protected:
    void StartInit() override;
    /// The field takes the keys at once, as a phone's keyboard comes up with the view.
    void OnShowCompleted() override;

private:
    void OnEnteringName(const std::string& text);
    void OnEditorNameExit(const std::string& text);
    void OnSaveBtnClick();

    Ref<InputField> _input;
};

}  // namespace Game
