/*
 * Runs the two entry buttons of a merge event, one on the order bar and one on the home screen.
 * Each keeps the event's end time, counts down to it, and shows a red point worked out from the
 * event's record. Event-centre messages refresh the red point and, when an event ends, the end
 * time. The order-bar button listens from its first setup until it is destroyed, the home button
 * only while it is enabled.
 */
#include "events/activity/views/ActivityButtons.h"

#include "app/data/DataConstant.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/widgets/ClockController.h"
#include "app/widgets/RedPoint.h"
#include "engine/animation/Animation.h"
#include "events/activity/ActivityMergeData.h"
#include "events/activity/views/ActivityViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/guides/GuideMainData.h"

namespace Game {
namespace {

/// The marker while the event may open; else the number of items waiting; else, for the order bar, the marker while
/// a free level of the mini pack waits.
void ShowRedPoint(const GameObject& node, const ActivityMergeData& record, bool withPack) {
    // Both marks are needed, since each call switches between them; a button lacking either is
    // left as it is.
    const Ref<GameObject> tip = node.Find("GameObject/RedPointTip");
    const Ref<GameObject> number = node.Find("GameObject/RedPoint");
    if (!tip || !number) {
        return;
    }
    tip->SetActive(false);
    number->SetActive(false);
    const int waiting = record.GetChessRewardsNum();
    // At most one mark is shown. With 3 items waiting in an open event, the number 3 appears and
    // the marker stays off, even if the pack has a reward. With none waiting, the pack can light
    // the marker.
    const bool counts = !record.IsAbleToOpen() && waiting > 0 && record.IsOpen;
    if (counts) {
        number->SetActive(true);
        number->Get<RedPoint>()->SetNum(waiting);
    }
    tip->SetActive(record.IsAbleToOpen() || (!counts && withPack && record.MergeMiniPackHasRewardToClaim()));
}

}  // namespace

// ---- On the order bar

void TopActivityItem::Init() {
    // The exchange sets the flag and returns its old value, so a repeated InitData doesn't
    // subscribe the handlers twice.
    if (std::exchange(_isInit, true)) {
        return;
    }
    const Ref<GameObject> clock = Child("Time");
    _timeTxtTF = clock->Child("Text");
    _timeText = _timeTxtTF->Get<Text>();
    _finishedTF = clock->Child("FinishedTxt");
    _clockController = clock->Get<ClockController>();
    if (_clockController) {
        // A reload and each second's tick run the same update.
        _clockController->OnReload = _clockController->OnSecTickCallback = Bind(this, &TopActivityItem::UpdataTimeTxt);
    }
    Node().Get<ZDButton>()->OnClickedEvent += Bind(this, &TopActivityItem::OnClickButton);
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.AddListener(DataConstant::ActivityMergeEnd, Bind(this, &TopActivityItem::EndSplash));
    events.AddListener(DataConstant::ActivityMergeSplashTopItemRedPoint, Bind(this, &TopActivityItem::SplashRedTip));
    events.AddListener(DataConstant::MergeEvent_SplashTopActivityMerge, Bind(this, &TopActivityItem::SplashRedTip));
}

void TopActivityItem::InitData() {
    // Has to come first: the update below writes to the text that Init looks up.
    Init();
    _endTime = ActivityClock::InitEndTiem(_theme.Record());
    UpdataTimeTxt();
    SplashRedTip();
}

// Switches to the finished text but never back; EndSplash does that. Only an update that reads
// exactly 0 posts the refresh of the orders, so later ones at -1 or -2 don't repeat it.
void TopActivityItem::UpdataTimeTxt() {
    const int64_t remaining = _endTime - TimeUtil::Now();
    if (remaining <= 0) {
        _timeTxtTF->SetActive(false);
        _finishedTF->SetActive(true);
        if (_clockController) {
            _clockController->ResetClock();
        }
        if (remaining == 0) {
            ZDEventCenter::Instance().PostEvent(kActivityMergeSplashOrder);
        }
    }
    _timeText->SetText(TimeUtil::SecStringFormat_Activity(remaining));
}

void TopActivityItem::SplashRedTip() const {
    ShowRedPoint(Node(), _theme.Record(), true);
}

void TopActivityItem::OnClickButton() const {
    // A pending entry guide is finished by this tap before the view opens.
    if (GuideMainData::Instance().HasMergeGuide(_theme.EntryGuide)) {
        GuideMainData::Instance().GuideFinish(_theme.EntryGuide);
    }
    // An event that can still be started opens its start view; in any other state, even after its
    // time is up, the main view opens.
    AlertManager::Instance().PopView(_theme.Record().IsAbleToOpen() ? _theme.StartView : _theme.MainView);
}

// The end time may have moved into the future, for instance with a new round, so the countdown is
// shown again here. If it is still past, the update below puts the finished text back.
void TopActivityItem::EndSplash() {
    _endTime = ActivityClock::InitEndTiem(_theme.Record());
    if (_endTime - TimeUtil::Now() > 0) {
        _timeTxtTF->SetActive(true);
        _finishedTF->SetActive(false);
    }
    UpdataTimeTxt();
    SplashRedTip();
}

void TopActivityItem::OnDestroy() {
    // The handlers are bound to this object and must not outlive it.
    ZDEventCenter::Instance().RemoveListeners(*this);
}

// ---- On the home screen

void MergeSailingButton::Start() {
    // From now on OnEnable may listen too. Until then it does nothing, because the end time is not
    // set; this first time Listen is called from here.
    _isInit = true;
    _endTime = ActivityClock::InitEndTiem(ActivityMergeData::Sailing());
    SplashRedTip();
    UpdataTimeTxt();
    Listen();
}

void MergeSailingButton::OnEnable() {
    if (_isInit) {
        Listen();
    }
}

// Can be called again without doubling anything: the flag guards the clock, the event handlers are
// removed before they are added, and the wiggle starts afresh.
void MergeSailingButton::Listen() {
    if (!std::exchange(_isAddListener, true)) {
        SecClock::AddListener(Bind(this, &MergeSailingButton::UpdataTimeTxt));
    }
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.RemoveListeners(*this);
    events.AddListener(DataConstant::ActivityMergeSplashButton, Bind(this, &MergeSailingButton::SplashRedTip));
    events.AddListener(DataConstant::ActivityMergeEnd, Bind(this, &MergeSailingButton::SplashSailingButton));
    DelaySailingAni();
}

void MergeSailingButton::DelaySailingAni() {
    constexpr float kFirstWiggle = 1.5f;
    constexpr float kRest = 6;
    StopIconAni();
    _sailingAniIE = Tween::Sequence(this)
                        .AppendInterval(kFirstWiggle)
                        .AppendCallback(Bind(this, &MergeSailingButton::ShowSailingAni))
                        .AppendInterval(kRest)
                        .Loops(-1);
}

void MergeSailingButton::ShowSailingAni() {
    if (const Ref<Animation> animation = Node().Get<Animation>()) {
        animation->Play("Ani_UI_MergeSailingButtonIdle");
    }
}

void MergeSailingButton::StopIconAni() {
    _sailingAniIE.Kill();
}

// Undoes all that Listen set up. The clock is left only if the flag says it was joined, as the
// countdown may have left it already.
void MergeSailingButton::OnDisable() {
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &MergeSailingButton::UpdataTimeTxt));
    }
    ZDEventCenter::Instance().RemoveListeners(*this);
    StopIconAni();
}

void MergeSailingButton::UpdataTimeTxt() {
    const int64_t remaining = _endTime - TimeUtil::Now();
    // At exactly 0 the time is still shown; the finished text comes a second later, at -1. The
    // button then leaves the clock, as there is nothing more to count.
    if (remaining < 0) {
        Child("ShowFinish")->SetActive(true);
        Child("ShowTime")->SetActive(false);
        if (std::exchange(_isAddListener, false)) {
            SecClock::RemoveListener(Bind(this, &MergeSailingButton::UpdataTimeTxt));
        }
    }
    Child<Text>("ShowTime/Time")->SetText(TimeUtil::SecStringFormat_Activity(remaining));
}

void MergeSailingButton::SplashRedTip() const {
    ShowRedPoint(Node(), ActivityMergeData::Sailing(), false);
}

void MergeSailingButton::SplashSailingButton() {
    // A hidden button skips the refresh.
    if (!Node().IsActive()) {
        return;
    }
    _endTime = ActivityClock::InitEndTiem(ActivityMergeData::Sailing());
    SplashRedTip();
    UpdataTimeTxt();
    // The countdown leaves the clock when time runs out, so a new end time needs it joined again.
    // If the event is still over, the next tick takes it off once more.
    if (!std::exchange(_isAddListener, true)) {
        SecClock::AddListener(Bind(this, &MergeSailingButton::UpdataTimeTxt));
    }
}

// Makes the same choice of view as the order-bar button, but leaves the entry guide alone.
void OpenSailingFromHome() {
    const ActivityTheme& theme = ActivityTheme::Sailing();
    AlertManager::Instance().PopView(theme.Record().IsAbleToOpen() ? theme.StartView : theme.MainView);
}

}  // namespace Game
