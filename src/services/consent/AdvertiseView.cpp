/*
 * Shows one of two variants of the personalised ads notice, chosen from whether the player has
 * refused consent. StartInit wires the buttons and shows those of the variant; a click opens the
 * consent options. While enabled, the view listens for an obtained consent and closes itself when
 * one arrives.
 */
#include "services/consent/AdvertiseView.h"

#include "services/ads/AdManager.h"

namespace Game {

AdvertiseView::PersonalizedAdsType AdvertiseView::AdsType() {
    using enum PersonalizedAdsType;
    auto& type = Global<PersonalizedAdsType>();
    // Unknow means not settled yet. A value put in by SetAlertType is kept, and setting Unknow
    // makes the next call decide afresh.
    if (type == Unknow) {
        type = AdManager::Instance().IsUMPConsentObtainedAndRejected() ? Update : OK;
    }
    return type;
}

void AdvertiseView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/UpdateConsents", Bind(this, &AdvertiseView::OnUpdateConsents));
    BindButton("Container/ConsentUpdateBtn", Bind(this, &AdvertiseView::OnUpdateConsents));
    BindButton("Container/Root/Close", Bind(this, &AdvertiseView::OnCloseClicked));

    const bool asksAgain = AdsType() == PersonalizedAdsType::Update;
    Child("Container/ConsentUpdateBtn")->SetActive(asksAgain);
    Child("Container/Root/Close")->SetActive(asksAgain);
    Child("Container/UpdateConsents")->SetActive(!asksAgain);
    Child("Container/Close")->SetActive(!asksAgain);
}

void AdvertiseView::OnUpdateConsents() {
    AdManager::Instance().ShowUMPConsentOptionsAlert();
}

void AdvertiseView::OnEnable() {
    BaseView::OnEnable();
    AdManager::Instance().AddListener(AdListenerType::UMPConsentDidObtain,
                                      Bind(this, &AdvertiseView::OnConsentDidObtain));
}

void AdvertiseView::OnDisable() {
    // Names the same event, object and method as OnEnable, so that the pair matches.
    AdManager::Instance().RemoveListener(AdListenerType::UMPConsentDidObtain,
                                         Bind(this, &AdvertiseView::OnConsentDidObtain));
    BaseView::OnDisable();
}

}  // namespace Game
