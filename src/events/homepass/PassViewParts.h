/*
 * Everything here is inline, so several sources can include it without clashing. The pass is
 * looked up through PassData::Current() at each call and not kept, so a caller reads the record
 * that is current at that moment.
 */
#pragma once

// What the pass's main view, its cells and its bank share: the bus events they speak and small helpers.

#include <algorithm>
#include <string_view>

#include "engine/ui/Image.h"
#include "events/homepass/HomePassHelper.h"
#include "events/homepass/PassData.h"
#include "events/pass/PassRewardCell.h"

namespace Game::PassViewParts {

inline constexpr int U = HomePassHelper::BonusBankUnlockLevel;
inline constexpr const char* kBuyPassSuccess = "Event_BuyPassSuccess";
inline constexpr const char* kSplashSpecial = "Event_SplashPassSpecialRewardBtn";
inline constexpr const char* kCheckPassTip = "Event_CheckPassTip";
inline constexpr const char* kButtonSplash = "Pass_Button_Splash";
inline constexpr const char* kButtonSplashTip = "Pass_Button_Splash_Tip";
inline constexpr const char* kLanguage = "CustomEvent_UpdatedLanguage";
inline constexpr const char* kCardPackOpen = "CardPack_Open";
inline constexpr float kStep = 0.5f;
inline constexpr float kRowStep = 0.3f;

inline PassData& Pass() {
    return PassData::Current();
}

inline int DisplayLevel() {
    return Pass().GetDisplayPassLevel();
}

// A root without an image at the path is skipped quietly. The fill is held between 0 and 1, so a
// progress of 1.2 draws a full bar.
inline void SetFill(const GameObject& root, std::string_view path, float fill) {
    if (const Ref<Image> image = root.Find<Image>(path)) {
        image->FillAmount = std::clamp(fill, 0.0f, 1.0f);
    }
}

}  // namespace Game::PassViewParts
