/*
 * Sizes a column of buttons to the screen and turns it into a scrolling list when more are active
 * than fit. CheckScrollView does the whole layout from two counts, EnableChildCount and
 * FittingCount, and must run after any button is added, removed, shown or hidden. Scrolling, masks
 * and borders all follow Overflows, so they switch together.
 */
#include "home/hotbuttons/LRNodeAdaptive.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "assets/Device.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/controls/ScrollRect.h"
#include "home/screen/HomeHooks.h"
#include "home/screen/UIMaskChange.h"

namespace Game {
namespace {

/// One button and the gap to the next.
constexpr float kSlotHeight = 230;

}  // namespace

void LRNodeAdaptive::Awake() {
    Get<ScrollRect>()->OnValueChanged.Add(Bind(this, &LRNodeAdaptive::OnScrollValueChanged));
}

int LRNodeAdaptive::EnableChildCount() const {
    return static_cast<int>(
        std::ranges::count_if(ContentTF()->ChildList(), [](const auto& child) { return child->IsActiveSelf(); }));
}

int LRNodeAdaptive::FittingCount() const {
    const int count = Device::GetHotButtonCount();
    if (RoomBottom <= 0) {
        return count;
    }
    const Ref<RectTransform> frame = Get<RectTransform>();
    const GameObject* screen = Node().Parent();
    if (!screen || !screen->Get<RectTransform>()) {
        return count;
    }
    const float top = frame->LocalRect().max.y + Node().LocalPosition().y;
    const float room = top - (screen->Get<RectTransform>()->LocalRect().min.y + RoomBottom);
    // With the top at 800, the screen's lower edge at -960 and 500 kept free, the room is 1260,
    // which holds 5 slots of 230. At least one slot is given however little room is left, and the
    // device's count, which must not be below 1, is the upper limit.
    return std::clamp(static_cast<int>(std::floor(room / kSlotHeight)), 1, count);
}

Rect LRNodeAdaptive::ButtonsOnScreen() const {
    if (!Node().IsActive()) {
        return {};
    }
    // What a button draws, its badge on the corner included, may reach past its own rectangle.
    std::optional<Rect> taken;
    for (const auto& button : ContentTF()->ChildList()) {
        if (!button->IsActiveSelf()) {
            continue;
        }
        for (const Ref<Graphic>& drawn : button->GetAllInChildren<Graphic>()) {
            if (drawn->IsEnabled()) {
                const Rect bounds = RectUtility::ScreenBounds(drawn->Node());
                // The first bounds are taken as they are; a union with an empty rectangle would
                // stretch the result to the origin.
                taken = taken ? taken->Union(bounds) : bounds;
            }
        }
    }
    return taken ? taken->Intersection(RectUtility::ScreenBounds(*Child("Viewport"))) : Rect{};
}

bool LRNodeAdaptive::Overflows() const {
    return EnableChildCount() > FittingCount();
}

void LRNodeAdaptive::CheckScrollView() {
    constexpr float kPadding = 30;
    Get<RectTransform>()->SetHeight(kSlotHeight * static_cast<float>(FittingCount()));
    // Six active buttons make the content 1410 high, against a frame of 1150 when five fit.
    ContentTF()->Get<RectTransform>()->SetHeight(kSlotHeight * static_cast<float>(EnableChildCount()) + kPadding);
    if (!Overflows()) {
        // A column that was scrolled before it shrank would otherwise stay shifted with no way to
        // scroll back.
        ContentTF()->Get<RectTransform>()->SetAnchoredPosition({0, 0});
    }
    Child("Top")->SetActive(Overflows());
    Child("Bottom")->SetActive(Overflows());
    Child<RectMask2D>("Viewport")->Enable(Overflows());
    for (const auto& button : ContentTF()->ChildList()) {
        if (const Ref<UIMaskChange> masking = button->Get<UIMaskChange>()) {
            masking->ShowUIMask(Overflows());
        }
        // A hidden button keeps its look until it is shown, which lays the column out again.
        if (button->IsActiveSelf()) {
            HomeHooks::Instance().ColumnMasked.Run(*button, Overflows());
        }
    }
    // Asks for scrolling, which SetScrollEnable grants only to an overflowing column. This also
    // ends a hold that was set earlier.
    SetScrollEnable(true);
}

void LRNodeAdaptive::Expose(Fields& fields) {
    fields("roomBottom", RoomBottom);
}

void LRNodeAdaptive::SetScrollEnable(bool enabled) const {
    Get<ScrollRect>()->Enable(enabled && Overflows());
}

bool LRNodeAdaptive::IsScrollEnable() const {
    const Ref<ScrollRect> scroll = Get<ScrollRect>();
    return scroll && scroll->IsEnabled();
}

void LRNodeAdaptive::OnScrollValueChanged(Vec2 position) const {
    constexpr float kNearEnd = 0.1f;
    // At 0.05 only the top arrow shows, at 0.95 only the bottom one, and at 0.5 neither.
    Child("Top/Arrow")->SetActive(position.y <= kNearEnd);
    Child("Bottom/Arrow")->SetActive(position.y >= 1 - kNearEnd);
}

void RightNodeAdaptive::ShowOfferButtons() {
    for (const HomeHooks::OfferButton& offer : HomeHooks::Instance().OfferButtons) {
        if (const auto button = Find(offer.Path)) {
            button->SetActive(offer.IsShown());
        }
    }
    // Hidden offers stay children but take no slot, so the column is measured again after the
    // switch.
    CheckScrollView();
}

}  // namespace Game
