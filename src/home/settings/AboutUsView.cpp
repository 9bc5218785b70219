/*
 * Wires the page's links to the addresses kept in the settings, and shows a third button when ad
 * consent options are required. That button swaps this page for the consent popup.
 */
#include "home/settings/AboutUsView.h"

#include "app/views/AlertManager.h"
#include "engine/ports/Ports.h"
#include "framework/platform/ZDAppHelper.h"
#include "services/ads/AdManager.h"
#include "services/consent/AdvertiseView.h"

#include <algorithm>

namespace Game {

void AboutUsView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/Button1", [] { ZDAppHelper::OpenUrl(Ports::GetSettings().Text("terms_of_use_url"), true); });
    BindButton("Container/Button2",
               [] { ZDAppHelper::OpenUrl(Ports::GetSettings().Text("privacy_policy_url"), true); });
    BindButton("Container/Personalized", Bind(this, &AboutUsView::OnPersonalizedClicked));

    constexpr float kRaisedLinksY = -237;
    constexpr float kLinksY = -267;
    // With the options required, the two links sit at -237, 30 units above their usual -267, which
    // leaves room for the third button.
    const bool hasOptions = AdManager::Instance().IsUMPConsentOptionsRequired();
    Child("Container/Personalized")->SetActive(hasOptions);
    for (const char* link : {"Container/Button1", "Container/Button2"}) {
        Child(link)->SetLocalY(hasOptions ? kRaisedLinksY : kLinksY);
    }
}

void AboutUsView::OnPersonalizedClicked() {
    // The page closes in either case, even when a consent popup is already there and no other is
    // opened.
    OnCloseClicked();
    // A missing layer counts as one without a consent popup.
    const Ref<GameObject>& layer = AlertManager::Instance().AlertTransform();
    const auto isConsentPopup = [](const Ref<GameObject>& popup) { return popup->Get<AdvertiseView>() != nullptr; };
    // One consent popup at a time, however often the button is pressed.
    if (!layer || std::ranges::none_of(layer->Children(), isConsentPopup)) {
        AlertManager::Instance().PopView(AlertType::AdvertiseView);
    }
}

}  // namespace Game
