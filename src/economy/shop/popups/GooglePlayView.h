#pragma once

#include "app/startup/ApplicationHelper.h"
#include "app/views/BaseView.h"

namespace Game {

/// Leads to the game's page in the store. A tap on its title copies the device's id, for support.
class GooglePlayView final : public BaseView {
private:
    bool IsNeedEscClick() const override { return false; }

    void StartInit() override {
        BaseView::StartInit();
        BindButton("Container/Button", &ApplicationHelper::ShowStore);
        BindButton("Container/Title", [] { ApplicationHelper::CopyToClipboard(ApplicationHelper::GetDeviceID()); });
    }
};

}  // namespace Game
