#pragma once

#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

/// A dialog's button, whose caption's edge turns grey while it is disabled.
class AlertButton : public ZDButton {
public:
    /// The child "ButtonTitle", or else a label made on first use.
    ZDLocalizedText& ButtonTitleText();
    const std::string& ButtonTitle() { return ButtonTitleText().GetText(); }
    void SetButtonTitle(std::string_view title) { ButtonTitleText().SetText(title); }
    void SetEnabled(bool enabled) override;

protected:
    virtual Color GetButtonTitleOutline(bool enabled) const;
    virtual Color GetButtonTitleShadow(bool enabled) const { return GetButtonTitleOutline(enabled); }

private:
    Ref<ZDLocalizedText> _buttonTitleText;
};

}  // namespace Game
