/*
 * Draws the merge pass's countdown, claimable rewards and task progress on the home screen's
 * button, on the order bar's item and in short task tips. The button and the item keep no copy of
 * the season: a refresh reads MergePassData or MergePassTaskData anew and writes the result into
 * named child nodes. A clock tick drives the countdowns, bus events drive the reward counts and
 * the progress, and a task event carries its own data to the tip layer. The layer picks or makes
 * the tip for the task's target, and the tip then runs its own timed sequences. Listeners are
 * bound to their component and have to be removed when it is disabled or destroyed.
 */
#include "events/mergepass/MergePassButtons.h"

#include "app/data/DataConstant.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/widgets/ClockController.h"
#include "app/widgets/RedPoint.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/shop/BuyFlows.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassMainView.h"
#include "events/mergepass/MergePassTaskData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/hotbuttons/FlowLight.h"

namespace Game {
namespace {

// The home button and the order bar's item both listen under this key, so the string has to match
// the one that is dispatched.
constexpr const char* kButtonSplashTip = "MergePass_Button_Splash_Tip";
// After an update that reaches the target, the finished mark comes at 1 s, the closing clip starts
// at 2 s and the node goes off at 2.25 s. kFinishMark has to stay below kTipShown or the mark is
// never seen before the tip closes.
constexpr float kTipShown = 2;
constexpr float kTipClosing = 0.25f;
constexpr float kFinishMark = 1;

MergePassData& Pass() {
    return MergePassData::Current();
}

}  // namespace

// ---- The home screen's button.

void MergePassButton::Start() {
    // OnEnable only subscribes, so the first values are drawn here instead of waiting for a tick
    // or an event.
    ShowRewardTip();
    UpdataTimeTxt();
}

void MergePassButton::OnEnable() {
    // The flag tells whether the clock listener is in place. UpdataTimeTxt may already have
    // dropped it at the season's end, so OnDisable removes it only if it is still held.
    if (!std::exchange(_isAddListener, true)) {
        SecClock::AddListener(Bind(this, &MergePassButton::TimeClick));
    }
    ZDEventCenter::Instance().AddListener(kButtonSplashTip, Bind(this, &MergePassButton::ShowRewardTip));
    StartRoutine(LightLoop());
}

void MergePassButton::OnDisable() {
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &MergePassButton::TimeClick));
    }
    ZDEventCenter::Instance().RemoveListeners(*this);
    // This stops all routines of the component, so a routine added later ends here along with
    // LightLoop.
    StopIconAni();
}

void MergePassButton::ShowRewardTip() {
    if (!Find("RewardTip/Num")) {
        return;
    }
    const int count = Pass().GetRemainRewardNum();
    Stagecraft::Show(Node(), "RewardTip", count >= 1);
    if (count >= 1) {
        SetTipNum(count);
    }
    Log::Info("MergePassbutton ShowRewardTip");
}

void MergePassButton::SetTipNum(int num) {
    if (const Ref<Text> text = Find<Text>("RewardTip/Num")) {
        // Two digits get the smaller font: 9 is drawn at 44, 10 at 33.
        const int size = num > 9 ? 33 : 44;
        if (text->FontSize() != size) {
            text->SetFontSize(size);
        }
        text->SetText(std::to_string(num));
    }
}

void MergePassButton::UpdataTimeTxt() {
    if (!Pass().PassIsOpenAndActive()) {
        return;
    }
    const int64_t left = Pass().GetShownSecondsLeft(UtcTimeUtil::Now());
    // Exactly 0 seconds is still written as a time; the finished mark takes over below 0.
    if (left >= 0) {
        Stagecraft::Write(Node(), "ShowTime/Time", TimeUtil::SecStringFormat_Activity(left));
        return;
    }
    Stagecraft::Show(Node(), "ShowFinish", true);
    Stagecraft::Show(Node(), "ShowTime", false);
    // The countdown has nothing more to show, so the ticks stop. This usually runs inside the
    // tick's own callback, and clearing the flag lets the next OnEnable subscribe again.
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &MergePassButton::TimeClick));
    }
}

void MergePassButton::ShowLight() {
    if (const Ref<Image> icon = Find<Image>("IconRoot/Icon5")) {
        SweepLight(icon, -1, 1.5f);
    }
}

// Plays the clip at once, but the first light comes only after 5 seconds; from then on both repeat
// together. The loop has no end of its own and relies on OnDisable to stop it.
Routine MergePassButton::LightLoop() {
    Stagecraft::PlayClip(Node(), ".", "ani_MergePassButton_Vacation");
    co_await Seconds(5);
    for (;;) {
        ShowLight();
        Stagecraft::PlayClip(Node(), ".", "ani_MergePassButton_Vacation");
        co_await Seconds(5);
    }
}

// ---- The order bar's item.

void TopMergePassItem::Init() {
    // Init may be called again: the wiring is done once, the three refreshes below run on each
    // call. Without the guard a second call would append the click handler again and one tap would
    // open the pass twice.
    if (!std::exchange(_isInit, true)) {
        if (const Ref<ClockController> clock = Find<ClockController>("Time")) {
            clock->OnReload = clock->OnSecTickCallback = Bind(this, &TopMergePassItem::UpdataTimeTxt);
        }
        if (const Ref<ZDButton> button = Node().Get<ZDButton>()) {
            button->OnClickedEvent += Bind(this, &TopMergePassItem::OnClickButton);
        }
        ZDEventCenter& bus = ZDEventCenter::Instance();
        bus.AddListener(kButtonSplashTip, Bind(this, &TopMergePassItem::SplashRedTip));
        bus.AddListener(DataConstant::Event_MergePassTaskFinish, Bind(this, &TopMergePassItem::SplashTaskProgress));
    }
    UpdataTimeTxt();
    SplashTaskProgress();
    SplashRedTip();
}

// The bus listeners stay while the item is disabled, unlike the home button's, so this is where
// they have to go.
void TopMergePassItem::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void TopMergePassItem::UpdataTimeTxt() {
    const int64_t left = Pass().GetShownSecondsLeft(TimeUtil::Now());
    // Here 0 already counts as finished. The write below still runs then, but into the text that
    // has just been hidden.
    if (left <= 0) {
        Stagecraft::Show(Node(), "Time/Text", false);
        Stagecraft::Show(Node(), "Time/FinishedTxt", true);
        if (const Ref<ClockController> clock = Find<ClockController>("Time")) {
            clock->ResetClock();
        }
    }
    Stagecraft::Write(Node(), "Time/Text", TimeUtil::SecStringFormat_Activity(left));
}

void TopMergePassItem::SplashTaskProgress() {
    const MergePassTaskData& tasks = MergePassTaskData::Current();
    const int finished = tasks.GetCurFinishTaskNum();
    const int daily = tasks.GetDailyTaskNum();
    Stagecraft::Write(Node(), "ProgressTxt", fmt::format("{}/{}", finished, daily));
    // Without a daily task the bar stays empty.
    if (const Ref<Image> bar = Find<Image>("Progress/Handle")) {
        // Both numbers are cast first, since 2 / 5 in integers would be 0 and not 0.4. The clamp
        // keeps 6 of 5 at a full bar.
        bar->FillAmount =
            daily > 0 ? std::clamp(static_cast<float>(finished) / static_cast<float>(daily), 0.0f, 1.0f) : 0.0f;
    }
}

void TopMergePassItem::SplashRedTip() {
    const Ref<RedPoint> red = Find<RedPoint>("RedPoint");
    if (!red) {
        return;
    }
    // Switched off first, so a count of 0 simply leaves it off.
    red->Node().SetActive(false);
    if (const int count = Pass().GetRemainRewardNum(); count > 0) {
        red->Node().SetActive(true);
        red->SetNum(count);
    }
}

void TopMergePassItem::OnClickButton() {
    // The item can still be on screen when the season is over, so the tap checks again.
    if (!Pass().PassIsOpenAndActive()) {
        return;
    }
    const auto main = AlertManager::Instance().PopView<MergePassMainView>(
        MergePassHelper::GetMergePassMainViewAlertType(Pass().UIType));
    if (!main) {
        return;
    }
    main->Init(TAPayScene::MergePass);
    // The handler captures nothing, so it stays valid if this item is destroyed while the view is
    // open.
    main->OnPurchaseCompleted += [](const IAPTransactionPtr& transaction) { BuyFlows::PurchaseCompleted(transaction); };
}

// ---- Task tips.

bool MergePassTaskTip::IsFinishStatus() const {
    // A tip that was never filled has 0 of 0, which would pass the comparison, so that pair is
    // ruled out. The running hide sequence limits the finished state to the time the tip is on
    // screen.
    return (_curNum != 0 || _targetNum != 0) && _curNum >= _targetNum && _hideSequence.IsActive();
}

void MergePassTaskTip::ShowTaskUpdate(const MergePassTaskItemData& taskData) {
    _curNum = taskData.CurNum;
    _targetNum = taskData.TargetNum;
    // A mark still pending from the last update would otherwise cover the new progress.
    _finishSequence.Kill();
    std::string clip = "ani_MergePassTaskTip_Open";
    // A running hide sequence means the tip is visible: it shakes and its time starts over.
    // Updates at 0 s and 1.5 s make it close at 3.5 s. One at 2.1 s meets the closing clip, so the
    // tip opens again instead of shaking.
    if (_hideSequence.IsActive()) {
        _hideSequence.Kill();
        if (!std::exchange(_isInCloseAni, false)) {
            clip = "ani_MergePassTaskTip_Shake";
        }
    } else {
        Node().SetAsLastSibling();
    }
    Stagecraft::PlayClip(Node(), ".", clip);
    Stagecraft::Show(Node(), "Root/Finish", false);
    Stagecraft::Show(Node(), "Root/Progress", true);
    Stagecraft::Write(Node(), "Root/Progress", fmt::format("{0}/{1}", taskData.CurNum, taskData.TargetNum));
    // The full count, such as 5/5, stays readable for a second before the mark replaces it.
    if (taskData.CurNum >= taskData.TargetNum) {
        _finishSequence = Tween::Sequence(this).AppendInterval(kFinishMark).AppendCallback(Bind(this, [this] {
            Stagecraft::Show(Node(), "Root/Finish", true);
            Stagecraft::Show(Node(), "Root/Progress", false);
        }));
    }
    _hideSequence = Tween::Sequence(this)
                        .AppendInterval(kTipShown)
                        .AppendCallback(Bind(this,
                                             [this] {
                                                 _isInCloseAni = true;
                                                 Stagecraft::PlayClip(Node(), ".", "ani_MergePassTaskTip_Close");
                                             }))
                        .AppendInterval(kTipClosing)
                        .AppendCallback(Bind(this, [this] {
                            _isInCloseAni = false;
                            // With the handle cleared the tip no longer counts as visible or
                            // finished, so the next update opens it afresh.
                            _hideSequence = {};
                            Node().SetActive(false);
                        }));
}

void MergePassTaskTipLayer::Init() {
    ZDEventCenter::Instance().AddListener(DataConstant::MergeEvent_ShowMergePassTaskTip,
                                          Bind(this, &MergePassTaskTipLayer::ShowMergePassTaskTip));
}

void MergePassTaskTipLayer::OnDestroy() {
    ZDNode::OnDestroy();
    ZDEventCenter::Instance().RemoveListeners(*this);
}

// Null until the first tip of that target has been shown, and for a target without a tip.
Ref<GameObject> MergePassTaskTipLayer::GetTaskTip(int target) const {
    switch (static_cast<MergePassTaskTarget>(target)) {
        case MergePassTaskTarget::Order: return _taskTip_Order;
        case MergePassTaskTarget::Coin: return _taskTip_Coin;
        case MergePassTaskTarget::Merge: return _taskTip_Merge;
        default: return nullptr;
    }
}

void MergePassTaskTipLayer::ShowMergePassTaskTip(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing, so the event
    // has to carry a MergePassTaskItemData by value.
    const auto* task = std::any_cast<MergePassTaskItemData>(&param);
    if (!task) {
        return;
    }
    // Points at the member itself, so the tip spawned below is kept there and reused by later
    // updates.
    Ref<GameObject>* slot = nullptr;
    const char* key = nullptr;
    switch (task->Target) {
        case MergePassTaskTarget::Order: slot = &_taskTip_Order, key = "MergePass/MergePassTaskTip_Order"; break;
        case MergePassTaskTarget::Coin: slot = &_taskTip_Coin, key = "MergePass/MergePassTaskTip_Coin"; break;
        case MergePassTaskTarget::Merge: slot = &_taskTip_Merge, key = "MergePass/MergePassTaskTip_Merge"; break;
        default: return;
    }
    if (!*slot) {
        *slot = Stagecraft::Spawn(key, Node());
        (*slot)->SetActive(false);
    }
    const Ref<MergePassTaskTip> tip = (*slot)->Get<MergePassTaskTip>();
    if (!tip) {
        return;
    }
    // An update that comes while a finished tip is still up is dropped, not queued. A task
    // starting again at 0/5 would otherwise wipe out its 5/5 before the mark is seen.
    if ((*slot)->IsActiveSelf() && tip->IsFinishStatus()) {
        Log::Info("IsFinishStatus111111111");
        return;
    }
    (*slot)->SetActive(true);
    tip->ShowTaskUpdate(*task);
}

}  // namespace Game
