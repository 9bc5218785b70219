#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// The settings page of the home screen.
class SettingView final : public BaseView {
protected:
    void StartInit() override;
    bool IsNeedEscClick() const override { return false; }
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BindSwitch(std::string_view path, bool isOn, Action<bool> onChange);
    void ChangePlayerName();
    void ChangePlayerAvatar();
};

}  // namespace Game
