/*
 * Slides a counter over the top edge of the screen and back, and keeps the lives counter current
 * while it is enabled. BasePanel does the sliding with tweens on the world's y; LifePanel redraws
 * on each tick of SecClock and whenever the lives change, reading LivesData directly.
 */
#include "home/screen/LifePanel.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/dialogs/ZDAlertBase.h"
#include "app/time/SecClock.h"
#include "app/util/CommonUtil.h"
#include "economy/wallet/LivesData.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/platform/ZDDeviceUtil.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

namespace {

/// How far inside or outside the top edge a panel stands, in the world.
constexpr float kFromEdge = 0.75f;

// Half the design height in world units, with the origin at mid-screen: a height of 1920 gives
// 19.2 units, so the edge is at 9.6.
float TopEdge() {
    constexpr float kPixelsPerUnit = 100;
    return ZDDeviceUtil::DesignWinHeight / kPixelsPerUnit / 2;
}

}  // namespace

void BasePanel::ShowInAlert() {
    // Starting outside the edge makes a repeated show slide in from the same place. With the edge
    // at 9.6 the panel goes from 10.35 to 8.85, and its x is kept. Unscaled time lets it move
    // while the game's time is stopped.
    Node().SetPosition(Vec2(Node().Position().x, TopEdge() + kFromEdge));
    Tween::MoveY(this, TopEdge() - kFromEdge, ZDAlertBase::ShowActionDuration).Ease(Ease::OutSine).Unscaled();
}

void BasePanel::UpdateCountLabel(int count, bool animated) {
    // A panel without a "CountLabel" child ignores the count.
    if (const Ref<ZDAnimatedLabel> label = CountLabel()) {
        label->UpdateLabelNumber(count, animated);
    }
}

void BasePanel::DismissInAlert() {
    Tween::MoveY(this, TopEdge() + kFromEdge, ZDAlertBase::DismissActionDuration).Ease(Ease::OutSine).Unscaled();
}

void LifePanel::OnEnable() {
    // Draws at once, so that the panel does not show old values until the next tick.
    UpdatedLives();
    SecClock::AddListener(Bind(this, &LifePanel::UpdatedLives));
    ZDEventCenter::Instance().AddListener(DataConstant::CustomEvent_UpdatedLives, Bind(this, &LifePanel::UpdatedLives));
}

void LifePanel::OnDisable() {
    SecClock::RemoveListener(Bind(this, &LifePanel::UpdatedLives));
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void LifePanel::UpdatedLives() {
    LivesData& lives = DataManager::CurrentUser().GetLivesData();
    // Must come before the reads below, which would otherwise miss lives regained since the last
    // update.
    lives.UpdateLivesReal();
    const bool isUnlimited = lives.IsInUnlimitedReal();
    const bool isFull = !isUnlimited && lives.IsFullReal();
    const int64_t seconds = isUnlimited ? lives.GetDisplayUnlimitedTime() : lives.GetDisplayNextLivesTime();
    Child("Icon/Unlimited")->SetActive(isUnlimited);
    Child("Icon/LifeLabel")->SetActive(!isUnlimited);
    Child("FullSprite")->SetActive(isFull);
    Child("TimeLabel")->SetActive(!isFull);
    Child("AddIcon")->SetActive(!isUnlimited && !isFull);
    Child<Text>("Icon/LifeLabel")->SetText(std::to_string(lives.RealLive()));
    Child<Text>("TimeLabel")->SetText(CommonUtil::TimeFormatting(static_cast<int>(seconds), true));
}

}  // namespace Game
