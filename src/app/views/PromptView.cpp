/*
 * Binds the prompt's two links and its one button. The links open addresses read from the settings
 * and leave the prompt open; only the button closes it and records that the player accepted.
 */
#include "app/views/PromptView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "engine/ports/Ports.h"
#include "framework/platform/ZDAppHelper.h"

namespace Game {

void PromptView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/TeamOfUse/Text", Bind(this, &PromptView::OnTeamOfUseClicked));
    BindButton("Container/PrivacyPolicy/Text", Bind(this, &PromptView::OnPrivacyPolicyClicked));
    BindButton("Container/Button", Bind(this, &PromptView::OnCloseClicked));
    _popupStyle = PopupStyle::Bounce;
}

void PromptView::OnCloseClicked() {
    BaseView::OnCloseClicked();
    // Set before the save, since a save made first would write the user's data without the
    // acceptance.
    DataManager::CurrentUser().IsAcceptPrompt = true;
    DataManager::SaveUserData();
}

void PromptView::OnTeamOfUseClicked() {
    ZDAppHelper::OpenUrl(Ports::GetSettings().Text("terms_of_use_url"), true);
}

void PromptView::OnPrivacyPolicyClicked() {
    ZDAppHelper::OpenUrl(Ports::GetSettings().Text("privacy_policy_url"), true);
}

}  // namespace Game
