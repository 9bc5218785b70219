#include "home/hotbuttons/LRNodeAdaptive.h"

#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "assets/Device.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "economy/purchases/IAPManager.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Game {

void LRNodeAdaptive::Awake() {
    Get<ScrollRect>()->OnValueChanged.Add(Bind(this, &LRNodeAdaptive::OnScrollValueChanged));
}

int LRNodeAdaptive::EnableChildCount() const {
    return static_cast<int>(
        std::ranges::count_if(ContentTF()->ChildList(), [](const auto& child) { return child->IsActiveSelf(); }));
}

bool LRNodeAdaptive::Overflows() const {
    return EnableChildCount() > Device::GetHotButtonCount();
}

void LRNodeAdaptive::CheckScrollView() {
    constexpr float kSlotHeight = 230;
    constexpr float kPadding = 30;
    Get<RectTransform>()->SetHeight(kSlotHeight * static_cast<float>(Device::GetHotButtonCount()));
    ContentTF()->Get<RectTransform>()->SetHeight(kSlotHeight * static_cast<float>(EnableChildCount()) + kPadding);
    if (!Overflows()) {
        ContentTF()->Get<RectTransform>()->SetAnchoredPosition({0, 0});
    }
    Child("Top")->SetActive(Overflows());
    Child("Bottom")->SetActive(Overflows());
    Child<RectMask2D>("Viewport")->Enable(Overflows());
    SetScrollEnable(true);
}

void LRNodeAdaptive::SetScrollEnable(bool enabled) const {
    Get<ScrollRect>()->Enable(enabled && Overflows());
}

void LRNodeAdaptive::OnScrollValueChanged(Vec2 position) const {
    constexpr float kNearEnd = 0.1f;
    Child("Top/Arrow")->SetActive(position.y <= kNearEnd);
    Child("Bottom/Arrow")->SetActive(position.y >= 1 - kNearEnd);
}

bool RightNodeAdaptive::IsEnergyGiftOpen() {
    return !IAPManager::IsLimitedPurchase() && EnergyGiftData::Current().IsInEnergyGift();
}

void RightNodeAdaptive::SetEnergyGiftActive() {
    if (const auto button = EnergyGiftTF()) {
        button->SetActive(IsEnergyGiftOpen());
    }
    CheckScrollView();
}

int64_t EnergyGiftButton::GetRemainTime() const {
    return EnergyGiftData::Current().EndDate - TimeUtil::Now();
}

void EnergyGiftButton::OnEnable() {
    HotButtonCtrl::OnEnable();
    SecClock::AddListener(Bind(this, &EnergyGiftButton::CheckEnd));
}

void EnergyGiftButton::OnDisable() {
    SecClock::RemoveListener(Bind(this, &EnergyGiftButton::CheckEnd));
    HotButtonCtrl::OnDisable();
}

void EnergyGiftButton::CheckEnd() const {
    if (!RightNodeAdaptive::IsEnergyGiftOpen()) {
        Node().GetInParents<RightNodeAdaptive>()->SetEnergyGiftActive();
    }
}

}  // namespace Game
