/*
 * Runs the button of one collect activity: its fill, its time, open or finished look, and the
 * number of waiting rewards. Start fetches the activity by type, and while enabled the button
 * listens to the event bus and the seconds clock. A progress event plays the fill from the shown
 * count to the real one, and a splash event cuts that short and draws the end state. What to play
 * is read from the gap between the two counts, so it has to be worked out before SynDisplay closes
 * that gap.
 */
#include "events/collect/CollectButton.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/util/Cache.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "events/collect/CollectData.h"
#include "events/collect/CollectHelper.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/FlowLight.h"

namespace Game {

using namespace Stagecraft;

namespace {

CollectData& Collect() {
    return CollectData::Current();
}

}  // namespace

void CollectButton::Expose(Fields& fields) {
    fields("collectType", _collectType);
}

void CollectButton::Start() {
    Init(Collect().GetCollectActivityData(_collectType));
}

// Also called for a follow-up activity of the same type. Without an activity the button is left as
// it is, and the other methods check for null themselves.
void CollectButton::Init(CollectActivityData* collectActivityData) {
    _collectActivityData = collectActivityData;
    if (!_collectActivityData) {
        return;
    }
    // After a won level the display trails, so that the fill can play once the gathered icons have landed.
    if (!Cache::Instance().IsWinGameBack) {
        // Has to come before the drawing below, which reads the shown count.
        SynDisplay();
    }
    ShowDisplayProgress();
    ShowDisplayRewardTip();
    UpdataTimeTxt();
}

// OnDisable undoes all of this, so the button can be switched off and on without listening twice.
void CollectButton::OnEnable() {
    Tick();
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.AddListener(DataConstant::CollectProgressUpdate, Bind(this, &CollectButton::UpdateProgress));
    bus.AddListener(DataConstant::CollectButtonSplash, Bind(this, &CollectButton::CollectButtonSplash));
    bus.AddListener(DataConstant::CollectActivityFinish, Bind(this, &CollectButton::OnActivityFinished));
    ShowIconAni();
}

void CollectButton::Tick() {
    // The exchange returns the old flag, so the listener is added once however often this is
    // called.
    if (!std::exchange(_isAddListener, true)) {
        SecClock::AddListener(Bind(this, &CollectButton::TimeClick));
    }
}

void CollectButton::OnActivityFinished(const std::any& collectType) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* finished = std::any_cast<CollectType>(&collectType);
    if (!finished || *finished != _collectType) {
        return;
    }
    // A new day's event may open with an activity of the same type: the button shows that one, from its start, and
    // counts its time again. Otherwise the finished activity takes its button away.
    if (CollectActivityData* next = Collect().GetCollectActivityData(_collectType)) {
        // A fill still playing for the old activity would go on writing over the bar of the new
        // one.
        _iconAniSeq.Kill();
        _hasIconAniSeq = false;
        // UpdataTimeTxt may have taken the listener off when the last activity's time ran out.
        Tick();
        Init(next);
        return;
    }
    // Cleared before the event goes out, so handlers that run from here on stop at their null
    // checks.
    _collectActivityData = nullptr;
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateHotButton, CollectHelper::GetButtonType(_collectType), 0);
}

void CollectButton::ShowIconAni() {
    // Ends the loop of an earlier call, so two idle animations never run side by side.
    StopAllRoutines();
    if (Node().IsActive()) {
        StartRoutine(DelayShowIconAni());
    }
}

void CollectButton::OnDisable() {
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &CollectButton::TimeClick));
    }
    // Drops all of this button's bus listeners in one go; OnEnable adds them again.
    ZDEventCenter::Instance().RemoveListeners(*this);
    StopAllRoutines();
}

void CollectButton::SynDisplay() {
    // Saves only when there was a gap to close, so repeated calls cost no write.
    if (_collectActivityData && _collectActivityData->DisplayCollectNumNoSyn()) {
        _collectActivityData->SynDisplayCollectNum();
        DataManager::SaveUserData();
    }
}

// Events carry just the type and reach every listening button, so each one checks whether it is
// meant. A button without an activity answers no.
bool CollectButton::IsMine(const std::any& collectType) const {
    const auto* type = std::any_cast<CollectType>(&collectType);
    return _collectActivityData && type && *type == _collectActivityData->collectType;
}

void CollectButton::SetFill(float fill) {
    if (const Ref<Image> bar = Find<Image>("Progress")) {
        bar->FillAmount = fill;
    }
}

void CollectButton::ShowState(bool time, bool open, bool finish) {
    Show(Node(), "ShowTime", time);
    Show(Node(), "ShowOpen", open);
    Show(Node(), "ShowFinish", finish);
}

// Switches between the open look and the time and leaves the finished look alone, unlike
// ShowState, which sets all three.
void CollectButton::ShowOpen(bool open) {
    Show(Node(), "ShowOpen", open);
    Show(Node(), "ShowTime", !open);
}

void CollectButton::UpdataTimeTxt() {
    if (!Collect().IsOpen) {
        return;
    }
    const int64_t left = Collect().GetShownLeft();
    // 0 seconds left is still written as a time; the activity counts as over from -1 down.
    if (left >= 0) {
        Write(Node(), "ShowTime/Time", TimeUtil::SecStringFormat_Activity(left));
        return;
    }
    const Ref<GameObject> open = Find("ShowOpen");
    // An open button keeps its look when the time runs out, so the finished look does not cover
    // it.
    if (open && !open->IsActiveSelf()) {
        ShowFinishButtonUI();
    }
    // Nothing is left to count, so the clock is let go. Clearing the flag lets Tick add the
    // listener again and keeps OnDisable from removing it twice.
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &CollectButton::TimeClick));
    }
}

void CollectButton::ShowDisplayProgress() {
    if (!_collectActivityData || !Find("Progress")) {
        return;
    }
    // A shown count at the final target fills the bar outright; otherwise the progress of the
    // current step is mapped to the bar first.
    SetFill(_collectActivityData->IsDisplayFinishCollect()
                ? 1
                : GetButtonDisplayProgress(_collectActivityData->GetDisplayCollectProgress()));
    ShowWhitchButtonUI();
}

void CollectButton::ShowWhitchButtonUI() {
    if (!_collectActivityData) {
        return;
    }
    // Expiry is tested first and wins over a reached target.
    if (Collect().IsExpired()) {
        ShowFinishButtonUI();
    } else if (_collectActivityData->IsDisplayFinishCollect()) {
        ShowOpenButtonUI();
    } else {
        ShowNormalButtonUI();
    }
}

// Counts by the shown number, so the tip does not announce a reward before its fill has played.
// ShowRewardTip uses the real number and follows the fill.
void CollectButton::ShowDisplayRewardTip() {
    if (_collectActivityData) {
        ShowRewardTipCommon(_collectActivityData->GetDisplayWaitToGetRewardNum());
    }
}

void CollectButton::ShowRewardTip() {
    if (_collectActivityData) {
        ShowRewardTipCommon(_collectActivityData->GetWaitToGetRewardNum());
    }
}

void CollectButton::ShowRewardTipCommon(int remainRewardNum) {
    if (!_collectActivityData || !Find("RewardTip/Num")) {
        return;
    }
    Show(Node(), "RewardTip", remainRewardNum >= 1);
    if (remainRewardNum >= 1) {
        SetTipNum(remainRewardNum);
    }
}

void CollectButton::SetTipNum(int num) {
    // Two digits need the smaller font: 9 is written at 44, 10 at 33.
    SetFontSize(Node(), "RewardTip/Num", num > 9 ? 33 : 44);
    Write(Node(), "RewardTip/Num", std::to_string(num));
}

void CollectButton::UpdateProgress(const std::any& collectType) {
    if (!Find("Progress") || !IsMine(collectType)) {
        return;
    }
    CollectActivityData& activity = *_collectActivityData;
    // Both ends are read before SynDisplay below. Afterwards the counts agree and there would be
    // no growth left to play.
    const float start = GetButtonDisplayProgress(activity.GetDisplayCollectProgress());
    const float end = GetButtonDisplayProgress(activity.GetRealCollectProgress());
    const float growth = end - start;
    // Small growth takes one second, larger growth two seconds per full bar up to 1.5: 0.3 gives
    // 1, 0.6 gives 1.2 and 0.9 gives 1.5. At 0.5 both rules give 1, so there is no jump.
    const float seconds = growth <= 0.5f ? 1.f : std::min(2 * growth, 1.5f);
    _iconAniSeq.Kill();
    // Must also be read before SynDisplay, since the shown count picks the step. With targets 10,
    // 20 and 50, shown 8 and real 15, the progress is 1 now but would be 15/20 afterwards. The
    // exact comparison holds because a full step is capped at 1.
    const bool reachedMax = activity.GetWaitToGetRewardNum() > 0 && activity.GetRealCollectProgress() == 1;
    // The count is caught up before the fill plays, so that a kill loses only the look.
    SynDisplay();
    _hasIconAniSeq = true;
    _iconAniSeq = Tween::Sequence(this)
                      .AppendInterval(0.2f)
                      .Append(Tween::Value(this, start, end, seconds, [this](float fill) { SetFill(fill); }))
                      .OnComplete(Bind(this, [this, reachedMax] {
                          ShowOpen(reachedMax);
                          if (reachedMax) {
                              RewardsEffect::Instance().CreateLargeSparks(Node());
                              PlayButtonShake();
                          }
                          ShowRewardTip();
                      }));
}

void CollectButton::CollectButtonSplash(const std::any& collectType) {
    if (!IsMine(collectType)) {
        return;
    }
    // A killed sequence does not reach its end callback, so SplashButtonType sets the open look
    // and the tip in its place.
    if (_hasIconAniSeq) {
        _iconAniSeq.Kill();
        SplashButtonType();
    }
    ShowDisplayProgress();
    ShowDisplayRewardTip();
}

void CollectButton::SplashButtonType() {
    if (!_collectActivityData) {
        return;
    }
    // Read before SynDisplay at the end, because the progress is measured on the step of the shown
    // count.
    const bool ready =
        _collectActivityData->GetWaitToGetRewardNum() >= 1 && _collectActivityData->GetRealCollectProgress() == 1;
    ShowOpen(ready);
    if (ready) {
        RewardsEffect::Instance().CreateLargeSparks(Node());
        PlayButtonShake();
    }
    ShowRewardTip();
    SynDisplay();
}

// Four quick scalings, 0.26 seconds in all, swing below and above full size and come to rest at 1.
void CollectButton::PlayButtonShake() {
    Tween::Sequence(this)
        .Append(Tween::Scale(Node(), Vec3(0.82f, 0.82f, 0), 0.08f).Ease(Ease::OutQuad))
        .Append(Tween::Scale(Node(), Vec3(1.12f, 1.12f, 0), 0.06f).Ease(Ease::InOutQuad))
        .Append(Tween::Scale(Node(), Vec3(0.94f, 0.94f, 0), 0.06f).Ease(Ease::InOutQuad))
        .Append(Tween::Scale(Node(), Vec3(1, 1, 0), 0.06f).Ease(Ease::InOutSine));
}

void CollectButton::ShowLight() {
    if (const Ref<Image> icon = Find<Image>("Icon")) {
        SweepLight(icon, -1, 1.5f);
    }
}

// Loops until StopAllRoutines ends it, from OnDisable or from the next ShowIconAni. Each round
// plays the clip, sweeps the light a second later and waits 3 to 10 seconds more, so the clip
// starts every 4 to 11 seconds.
Routine CollectButton::DelayShowIconAni() {
    Random& random = Random::Decor();
    co_await Seconds(random.Range(3.f, 10.f));
    for (;;) {
        PlayClip(Node(), ".", "Ani_UI_IconBtnIdle");
        co_await Seconds(1);
        ShowLight();
        co_await Seconds(random.Range(3.f, 10.f));
    }
}

}  // namespace Game
