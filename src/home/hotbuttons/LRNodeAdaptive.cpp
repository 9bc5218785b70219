#include "home/hotbuttons/LRNodeAdaptive.h"

#include "assets/Device.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/ScrollRect.h"
#include "home/screen/HomeHooks.h"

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

void RightNodeAdaptive::ShowOfferButtons() {
    for (const HomeHooks::OfferButton& offer : HomeHooks::Instance().OfferButtons) {
        if (const auto button = Find(offer.Path)) {
            button->SetActive(offer.IsShown());
        }
    }
    CheckScrollView();
}

}  // namespace Game
