#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Explains personalised advertising, and leads to the form on which the choice is changed.
class AdvertiseView final : public BaseView {
public:
    /// `Update` asks a player who refused to think again; `OK` only informs.
    enum class PersonalizedAdsType { Unknow = 0, Update = 1, OK = 2 };

    /// The variant, which the first look at it settles for the run.
    static PersonalizedAdsType AdsType();
    static void SetAlertType(PersonalizedAdsType type) { Global<PersonalizedAdsType>() = type; }

private:
    void StartInit() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsOutSideClose() const override { return AdsType() == PersonalizedAdsType::OK; }
    bool IsNeedEscClick() const override { return IsOutSideClose(); }

    void OnUpdateConsents();
    void OnConsentDidObtain() { OnCloseClicked(); }
};

}  // namespace Game
