/*
 * Switches a watch button between its live face and a grey one that shows either a waiting sign or
 * a countdown. OnResetStatus works out the state and EnterStatus applies it only when it has
 * changed. While the button is enabled, the clock listener refreshes the countdown. The child
 * nodes are found on the first OnResetStatus, so nothing may touch them while the state is still
 * None.
 */
#include "services/ads/views/WatchAdsButton.h"

#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "engine/animation/Animation.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "services/ads/AdManager.h"

namespace Game {

void WatchAdsButton::Init() {
    _normalTF = Child("WatchBtn");
    _grayTF = Child("WatchBtn-Ash");
    _waitingTF = _grayTF->Child("Waiting");
    _cdTime = _grayTF->Child<Text>("CoolDown");
    // Init must run only once, or a click would be handled twice. EnterStatus ensures this by
    // moving the state away from None for good.
    _normalTF->Get<ZDButton>()->OnClickedEvent.Add(Bind(this, &WatchAdsButton::OnClcikNormalButton));
}

void WatchAdsButton::OnResetStatus() {
    if (_curStatus == WatchBtnStatus::None) {
        Init();
    }
    if (const WatchBtnStatus status = GetStatus(); status != _curStatus) {
        EnterStatus(status);
    }
}

WatchBtnStatus WatchAdsButton::GetStatus() const {
    // Asked before the cache: without a view left, the button rests even when a video is ready.
    if (!HasWatchNum()) {
        return WatchBtnStatus::Cooldown;
    }
    return AdManager::Instance().IsVideoCached(true) ? WatchBtnStatus::Normal : WatchBtnStatus::Loading;
}

void WatchAdsButton::EnterStatus(WatchBtnStatus status) {
    // Recorded even when the faces stay hidden below, so the same state is not entered again on
    // the next check.
    _curStatus = status;
    const bool isLive = status == WatchBtnStatus::Normal;
    // Both faces off means the owner has hidden the button; only a live state brings it back.
    const bool isHiddenByOwner = !_normalTF->IsActiveSelf() && !_grayTF->IsActiveSelf();
    if (!isLive && isHiddenByOwner) {
        return;
    }
    // Lets the next clock update start the clock animation afresh.
    _isStartClock = false;
    _normalTF->SetActive(isLive);
    _grayTF->SetActive(!isLive);
    _waitingTF->SetActive(status == WatchBtnStatus::Loading);
    _cdTime->Node().SetActive(status == WatchBtnStatus::Cooldown);
    if (status == WatchBtnStatus::Cooldown) {
        UpdateCDTime();
    }
}

void WatchAdsButton::UpdateClock() {
    if (_curStatus != WatchBtnStatus::Cooldown) {
        return;
    }
    // The exchange is false only on the first update of a cooldown, so the animation is not
    // restarted every time.
    if (!std::exchange(_isStartClock, true)) {
        RestartClock();
    }
    UpdateCDTime();
}

void WatchAdsButton::RestartClock() {
    if (_cdTime->Node().IsActive()) {
        _cdTime->Child<Animator>("Clock")->Play("Clock");
    }
}

void WatchAdsButton::UpdateCDTime() {
    _cdTime->SetText(TimeUtil::SecStringFormat_Activity(GetRemainTime()));
}

void WatchAdsButton::OnEnable() {
    SecClock::AddListener(Bind(this, &WatchAdsButton::UpdateClock));
    // Before the first OnResetStatus the child nodes are not set, so there is nothing to refresh.
    if (_curStatus != WatchBtnStatus::None) {
        // The state is settled first because UpdateClock acts only on a resting button.
        OnResetStatus();
        _isStartClock = false;
        UpdateClock();
    }
}

void WatchAdsButton::OnDisable() {
    SecClock::RemoveListener(Bind(this, &WatchAdsButton::UpdateClock));
}

}  // namespace Game
