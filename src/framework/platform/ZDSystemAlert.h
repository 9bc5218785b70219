/*
 * Describes a system alert as two texts and a list of buttons, where a button's place in the list
 * is the index reported when it is pressed.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace Zendal3D {

struct ZDSystemAlertButton {
    std::string Title;
    Action<> Pressed;
};

/// A dialog drawn by the system rather than the game.
class ZDSystemAlert {
public:
    ZDSystemAlert(std::string title, std::string message) : _title(std::move(title)), _message(std::move(message)) {}

    static void ShowAlert(std::string title, std::string message, std::string button, Action<> pressed = {});

    void AddButton(std::string title, Action<> pressed = {});
    // Gives null for an index out of range. The pointer may dangle after the next AddButton.
    const ZDSystemAlertButton* GetButton(int index) const;
    void Show() const;

private:
    std::string _title;
    std::string _message;
    std::vector<ZDSystemAlertButton> _buttons;
};

}  // namespace Zendal3D
