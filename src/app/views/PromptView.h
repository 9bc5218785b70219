#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Asks a new player to accept the terms of use and the privacy policy. Only its button closes it.
class PromptView final : public BaseView {
public:
    void OnCloseClicked() override;
    bool OnKeyBackClicked() override { return true; }

protected:
    void StartInit() override;

private:
    void OnTeamOfUseClicked();
    void OnPrivacyPolicyClicked();
};

}  // namespace Game
