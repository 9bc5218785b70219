/*
 * Collects buttons and hands the phone port their titles, with one callback that turns the pressed
 * index back into a button's action.
 */
#include "framework/platform/ZDSystemAlert.h"

#include "engine/ports/Ports.h"

namespace Zendal3D {

void ZDSystemAlert::ShowAlert(std::string title, std::string message, std::string button, Action<> pressed) {
    ZDSystemAlert alert(std::move(title), std::move(message));
    alert.AddButton(std::move(button), std::move(pressed));
    alert.Show();
}

void ZDSystemAlert::AddButton(std::string title, Action<> pressed) {
    // A button without a title is dropped along with its action, and takes up no index.
    if (!title.empty()) {
        _buttons.push_back({std::move(title), std::move(pressed)});
    }
}

const ZDSystemAlertButton* ZDSystemAlert::GetButton(int index) const {
    return index >= 0 && index < std::ssize(_buttons) ? &_buttons[index] : nullptr;
}

void ZDSystemAlert::Show() const {
    PhonePort::Alert alert{_title, _message, {}, {}};
    for (const ZDSystemAlertButton& button : _buttons) {
        alert.Buttons.push_back(button.Title);
    }
    // The callback holds a copy of the alert, since the one built in ShowAlert is gone once that
    // call returns. Indexes therefore match the list as it was shown.
    alert.ButtonPressed = [shown = *this](int index) {
        if (const ZDSystemAlertButton* button = shown.GetButton(index); button && button->Pressed) {
            button->Pressed();
        }
    };
    Ports::Phone().ShowAlert(std::move(alert));
}

}  // namespace Zendal3D
