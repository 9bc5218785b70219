/*
 * Runs the button on two timers: the second clock refreshes the countdown, and a routine plays the
 * icon's animation and light at random intervals. OnEnable starts both and listens for red-point
 * changes, and OnDisable undoes all of it. Two flags remember what is running, so that nothing is
 * added or stopped twice.
 */
#include "events/album/CardButton.h"

#include "app/data/DataConstant.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "events/album/CardPackData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/FlowLight.h"

namespace Game {
namespace {

constexpr float kShortestWait = 3;
constexpr float kLongestWait = 10;
constexpr float kSweepSeconds = 1.5f;

}  // namespace

void CardButton::InitButton() {
    _iconAni = Find<Animation>(".");
    _showTimeTF = Find("ShowTime");
    _showFinishTF = Find("ShowFinish");
    _showOpenTF = Find("ShowOpen");
    _rewardTipTF = Find("RewardTip");
    _timeTxt = Find<Text>("ShowTime/Time");
    _isInit = true;
}

void CardButton::OnEnable() {
    if (!_isInit) {
        InitButton();
    }
    // UpdataTimeTxt may have dropped the clock listener when the season ran out; the flag then
    // reads false and enabling adds it again.
    if (!std::exchange(_isAddListener, true)) {
        SecClock::AddListener(Bind(this, &CardButton::TimeClick));
    }
    StartRoutine(DelayFlowLightAni());
    _isRoutineRunning = true;
    UpdataTimeTxt();
    ShowRedpoint();
    ZDEventCenter::Instance().AddListener(DataConstant::CardPackSplashButtonRedPoint,
                                          Bind(this, &CardButton::ShowRedpoint));
}

void CardButton::OnDisable() {
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &CardButton::TimeClick));
    }
    StopIconAni();
    ZDEventCenter::Instance().RemoveListener(DataConstant::CardPackSplashButtonRedPoint,
                                             Bind(this, &CardButton::ShowRedpoint));
}

void CardButton::UpdataTimeTxt() {
    const CardPackData& album = CardPackData::Current();
    if (!album.IsOpen) {
        return;
    }
    const int64_t remaining = album.GetShownSecondsLeft();
    // Zero still shows as time left; only a negative value moves on to the finished state.
    if (remaining >= 0) {
        if (_timeTxt) {
            _timeTxt->SetText(TimeUtil::SecStringFormat_Activity(remaining));
        }
        return;
    }
    // The finish node replaces the time only when a ShowOpen node exists and is inactive.
    if (_showOpenTF && !_showOpenTF->IsActiveSelf()) {
        if (_showFinishTF) {
            _showFinishTF->SetActive(true);
        }
        if (_showTimeTF) {
            _showTimeTF->SetActive(false);
        }
    }
    // With the countdown over there is nothing left to refresh, so the button leaves the clock,
    // whichever node is showing.
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &CardButton::TimeClick));
    }
}

void CardButton::ShowRedpoint() {
    if (const Ref<GameObject> point = Find("GameObject/RedPoint")) {
        point->SetActive(!CardPackData::Current().NewGetCardList.empty());
    }
}

Routine CardButton::DelayFlowLightAni() {
    co_await Seconds(Random::Decor().Range(kShortestWait, kLongestWait));
    // The loop has no exit of its own and ends through StopIconAni. One second passes between
    // wiggle and light, then 3 to 10 more, so wiggles come about 4 to 11 seconds apart.
    for (;;) {
        if (_iconAni) {
            _iconAni->Play(IdleAniName());
        }
        co_await Seconds(1);
        ShowLight();
        co_await Seconds(Random::Decor().Range(kShortestWait, kLongestWait));
    }
}

void CardButton::ShowLight() const {
    if (const Ref<Image> icon = Find<Image>(IconPath())) {
        SweepLight(icon, -1, kSweepSeconds);
    }
}

void CardButton::StopIconAni() {
    if (std::exchange(_isRoutineRunning, false)) {
        // This stops every routine of the component, so another one started here would end with
        // it.
        StopAllRoutines();
    }
}

}  // namespace Game
