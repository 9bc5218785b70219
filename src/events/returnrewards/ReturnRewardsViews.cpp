/*
 * Shows the welcome back as a popup of three days and as a home button, both reading the shared
 * ReturnRewardsData. The popup pays the due reward while it is being set up, so the claim button
 * usually just starts the flight of what was paid. Paid pairs wait in _rewardList until
 * FlyAndClose takes them, whether the player claims or closes. That step posts
 * ReturnRewardsButtonSplash, on which an enabled button chooses its state again. Whoever opened
 * the popup hears through OnMainTaskCallBack, after the flight or right after a close with nothing
 * to fly.
 */
#include "events/returnrewards/ReturnRewardsViews.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/widgets/ClockController.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PropClassify.h"
#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/returnrewards/ReturnRewardsData.h"
#include "framework/language/LocalizedFileTag.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/hotbuttons/FlowLight.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

ReturnRewardsData& Return() {
    return ReturnRewardsData::Current();
}

// Day("ButtonRoot/ClaimBtn", 2) gives "Container/RewardRoot2/ButtonRoot/ClaimBtn". Days count from
// 1 here, while the arrays that hold the nodes use day - 1.
std::string Day(std::string_view path, int day) {
    return fmt::format("Container/RewardRoot{}/{}", day, path);
}

}  // namespace

// ---- The popup ----

void ReturnRewardsView::StartInit() {
    BaseView::StartInit();
    for (int day = 1; day <= ReturnRewardsData::Rewards; ++day) {
        _rewardLight[day - 1] = Child(Day("VFX_Box_light_01", day));
        _rewardType1TF[day - 1] = Child(Day("Reward1", day));
        _rewardType2TF[day - 1] = Child(Day("Reward2", day));
        _buttonRootTF[day - 1] = Child(Day("ButtonRoot", day));
        BindButton(Day("ButtonRoot/ClaimBtn", day), Bind(this, [this, day] { CliamReward(day); }));
        BindButton(Day("ButtonRoot/TipBtn", day), Bind(this, [this, day] { ShowTip(day); }));
    }
    BindButton("Container/Title/Close", Bind(this, &ReturnRewardsView::OnCloseClicked));
    // The view is drawn before the reward is paid. In the other order InitButtonRoot would find
    // the due day already received and show it as claimed, with no claim button to press.
    InitView();
    ClaimReward();
    _popupStyle = PopupStyle::Bounce;
}

void ReturnRewardsView::ShowCloseButton(bool isShow) {
    Stagecraft::Show(Node(), "Container/Title/Close", isShow);
}

void ReturnRewardsView::InitView() {
    InitTitle();
    InitButtonRoot();
    ShowReward(Return().RewardLevel);
}

void ReturnRewardsView::InitTitle() {
    for (int day = 1; day <= ReturnRewardsData::Rewards; ++day) {
        if (const Ref<ZDLocalizedText> title = Child<ZDLocalizedText>(Day("Title/TitleTxt", day))) {
            title->Param1 = std::to_string(day);
            title->SetLocalized("Return.Day", LocalizedFileTag::ReturnRewards);
        }
    }
}

// Each day has one layout per level, and the one whose number equals the level is shown and
// filled. Level 2, day 3 reads row 6; a missing row gives an empty list. Any other level leaves
// the layouts as they were.
void ReturnRewardsView::ShowReward(int level) {
    if (level != 1 && level != 2) {
        return;
    }
    const ReturnRewardsConf& table = ReturnRewardsConf::Get();
    for (int day = 1; day <= ReturnRewardsData::Rewards; ++day) {
        for (int shown = 1; shown <= 2; ++shown) {
            const Ref<GameObject>& root = (shown == 1 ? _rewardType1TF : _rewardType2TF)[day - 1];
            if (!root) {
                continue;
            }
            root->SetActive(shown == level);
            if (shown == level) {
                const auto rewards = table.GetRewards(ReturnRewardsConf::GetRewardIndex(level, day));
                PropFactory::ShowTipGiftList(root, rewards.value_or(std::vector<int>{}));
            }
        }
    }
}

void ReturnRewardsView::InitButtonRoot() {
    const ReturnRewardsData& data = Return();
    const int claimed = static_cast<int>(data.ReceivedRewardList.size());
    // With one reward received, day 1 is claimed, day 2 is claimable or counting down, and day 3
    // is locked. At most one day can therefore own the clock.
    for (int day = 1; day <= ReturnRewardsData::Rewards; ++day) {
        if (!_buttonRootTF[day - 1] || !_rewardLight[day - 1]) {
            Log::Info("ReturnRewardsView InitButtonRoot buttonRootTF or rewardLightTF is null");
            continue;
        }
        if (day <= claimed) {
            ShowButtonClaimed(day);
        } else if (day == claimed + 1) {
            data.CouldClaimReward(day) ? ShowButtonClaim(day) : ShowButtonClockTime(day);
        } else {
            ShowButtonLock(day);
        }
    }
}

void ReturnRewardsView::ShowDay(int day, DayState state) {
    // Indexed by the value of DayState, so the names must keep the order of that enum.
    static constexpr std::array<std::string_view, 4> kNames = {"ShowButtonClaim", "ShowButtonClockTime",
                                                               "ShowButtonClaimed", "ShowButtonLock"};
    const Ref<GameObject>& root = _buttonRootTF[day - 1];
    const Ref<GameObject>& light = _rewardLight[day - 1];
    if (!root || !light) {
        Log::Info("ReturnRewardsView {} buttonRootTF or rewardLightTF is null", kNames[static_cast<int>(state)]);
        return;
    }
    Stagecraft::Show(*root, "ClaimBtn", state == DayState::Claim);
    Stagecraft::Show(*root, "GetIt", state == DayState::Claimed);
    Stagecraft::Show(*root, "Lock", state == DayState::Lock);
    Stagecraft::Show(*root, "Time", state == DayState::ClockTime);
    Stagecraft::Show(*root, "TipBtn", state == DayState::ClockTime || state == DayState::Lock);
    light->SetActive(state != DayState::Claimed);
    if (state == DayState::ClockTime) {
        _timeText = root->Child<Text>("Time/Text");
        _clockController = root->Child<ClockController>("Time");
        if (_clockController) {
            // Both clock callbacks run the same update, and the direct call below fills the text
            // without waiting for the first tick.
            _clockController->OnReload = _clockController->OnSecTickCallback =
                Bind(this, &ReturnRewardsView::UpdataTimeTxt);
        }
        UpdataTimeTxt();
    }
}

// Pays the reward that the record says is next, whichever button was pressed. At level 2 with
// nothing received that is index 1, row 4. The pairs are added to _rewardList for the later
// flight.
void ReturnRewardsView::ClaimReward() {
    ReturnRewardsData& data = Return();
    const int index = data.GetCurrenRewardIndex();
    if (!data.CouldClaimReward(index)) {
        return;
    }
    const auto rewards =
        ReturnRewardsConf::Get().GetRewards(ReturnRewardsConf::GetRewardIndex(data.RewardLevel, index));
    // Leaving before ReceiveReward keeps a day without a usable row unclaimed in the record.
    if (!rewards || rewards->empty()) {
        return;
    }
    // The bag and the record change before the one save, so the props and the mark that they were
    // paid are stored together.
    DataManager::GetBagData().Add(*rewards, 1, false);
    data.ReceiveReward(index);
    DataManager::SaveUserData();
    if (const int coins = PropClassify(*rewards, 1).CoinsCount; coins > 0) {
        TAManager::CoinsChanged(TAEventCoins(TACoinBonus::ReturnRewards, coins));
    }
    _currentRewardIndex = index;
    _rewardList.insert(_rewardList.end(), rewards->begin(), rewards->end());
}

void ReturnRewardsView::UpdataTimeTxt() {
    const int64_t remaining = Return().GetShownWait();
    // Zero still counts as waiting; below it the reward is paid with the popup open. ReceiveReward
    // then moves CouldRewardTime to the next midnight, so the callbacks are cleared, or the clock
    // would start counting toward the following day under this day's button.
    if (remaining < 0) {
        ClaimReward();
        DataManager::SaveUserData();
        if (_clockController) {
            _clockController->ResetClock();
            _clockController->OnReload = {};
            _clockController->OnSecTickCallback = {};
        }
        // The index stays 0 while this popup has paid nothing, and ShowDay would turn a 0 into
        // array position -1.
        if (_currentRewardIndex > 0) {
            ShowButtonClaim(_currentRewardIndex);
        }
    }
    if (_timeText) {
        _timeText->SetText(TimeUtil::SecStringFormat_Activity(remaining));
    }
}

void ReturnRewardsView::CliamReward(int index) {
    // Pairs already waiting mean that the reward was paid earlier, at setup or when the countdown
    // ended, and only need to fly. With none waiting, the payment is tried now, and the popup
    // stays open if it yields nothing.
    if (_rewardList.empty()) {
        if (!Return().CouldClaimReward(index)) {
            return;
        }
        ClaimReward();
        if (_rewardList.empty()) {
            return;
        }
    }
    FlyAndClose();
}

void ReturnRewardsView::FlyAndClose() {
    std::vector<int> shown;
    for (size_t pair = 0; pair + 1 < _rewardList.size(); pair += 2) {
        // ReturnMoves has been paid like the rest but is left out of the flight.
        if (static_cast<PropID>(_rewardList[pair]) != PropID::ReturnMoves) {
            shown.push_back(_rewardList[pair]);
            shown.push_back(_rewardList[pair + 1]);
        }
    }
    // Emptied before closing, so that a second press or close does not fly the same pairs again.
    _rewardList.clear();
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    // Copied because OnRecycle clears the event, and the flight may finish after the popup has
    // been recycled.
    const Event<> callback = OnMainTaskCallBack;
    layer.PlayReturnRewards(shown, SelfContained([callback] { callback.Run(); }));
    ZDEventCenter::Instance().PostEvent(DataConstant::ReturnRewardsButtonSplash);
    // Calls the base directly: the override in this class would find the list empty and run the
    // callback at once, ahead of the flight.
    BaseView::OnCloseClicked();
}

void ReturnRewardsView::OnCloseClicked() {
    if (IsShowing() || IsDismissing()) {
        return;
    }
    // Closing with paid pairs still waiting takes the same way as claiming, so the player sees
    // them fly.
    if (!_rewardList.empty()) {
        FlyAndClose();
        return;
    }
    // The copy is taken before the close, as recycling the view clears the event.
    const Event<> callback = OnMainTaskCallBack;
    BaseView::OnCloseClicked();
    callback.Run();
}

void ReturnRewardsView::ShowTip(int index) {
    // Days already received have no tip. With one reward received, days 2 and 3 show theirs.
    if (index < Return().GetCurrenRewardIndex()) {
        return;
    }
    std::string text = ZDLocalizedString::Localized("Return.Reward", "Return/Return.xml");
    text = Strings::Replace(text, "{0}", std::to_string(index));
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    layer.CreateFadeTxt(text);
}

void ReturnRewardsView::PlayPopupAnimation() {
    // Reset before the base starts its bounce, so that a view shown again does not keep the true
    // of its last showing.
    _daysShown = false;
    BaseView::PlayPopupAnimation();
    if (const Ref<Animation> animation = Get<Animation>()) {
        animation->Play("ani_ReturnGiftView_01");
    }
    // Ended or stopped, the days' clip is over, so that the popup can always be closed.
    Tween::Sequence(this).AppendInterval(GetPlayPopupTime()).OnKill(Bind(this, [this] {
        _daysShown = true;
        // If OnShowCompleted was held back while the clip ran, this call lets it through. A popup
        // that is no longer showing is left alone.
        if (IsShowing()) {
            OnShowCompleted();
        }
    }));
}

// The base may report the end of its bounce before the 1.45 seconds of the days' clip are over.
// That report is dropped, and the tween in PlayPopupAnimation calls again once _daysShown is set.
void ReturnRewardsView::OnShowCompleted() {
    if (_daysShown) {
        BaseView::OnShowCompleted();
    }
}

// ---- The home button ----

void ReturnRewardsButton::OnEnable() {
    _showTimeTF = Child("ShowTime");
    _timeTxt = _showTimeTF ? _showTimeTF->Child<Text>("Time") : nullptr;
    _showFinishTF = Child("ShowFinish");
    _showOpenTF = Child("ShowOpen");
    _rewardTipTF = Child("RewardTip");
    _iconAni = Get<Animation>();
    _isInit = true;
    InitReturnButton();
    ZDEventCenter::Instance().AddListener(DataConstant::ReturnRewardsButtonSplash,
                                          Bind(this, &ReturnRewardsButton::InitReturnButton));
    // The old routine is stopped before its handle is replaced, since OnDisable can stop just the
    // one that the handle names.
    _returnRewardsAniIE.Stop();
    _returnRewardsAniIE = StartRoutine(LightLoop());
}

void ReturnRewardsButton::OnDisable() {
    // Reads and clears the flag in one step: the listener is removed if it was added, and
    // InitReturnButton can add it again after the next OnEnable.
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &ReturnRewardsButton::UpdateTime));
    }
    ZDEventCenter::Instance().RemoveListener(DataConstant::ReturnRewardsButtonSplash,
                                             Bind(this, &ReturnRewardsButton::InitReturnButton));
    _returnRewardsAniIE.Stop();
    _flowLight.Kill();
}

// Runs on enabling and on each splash event, so it must bear repeated calls; _isAddListener keeps
// UpdateTime from being added to the clock twice.
void ReturnRewardsButton::InitReturnButton() {
    const bool open = Return().CouldClaimCurrenReward();
    const auto show = [](const Ref<GameObject>& node, bool shown) {
        if (node) {
            node->SetActive(shown);
        }
    };
    show(_showOpenTF, open);
    show(_showFinishTF, false);
    show(_showTimeTF, !open);
    if (!open && !_isAddListener) {
        SecClock::AddListener(Bind(this, &ReturnRewardsButton::UpdateTime));
        // Set before UpdateTime runs, because that call may find the wait over, remove the
        // listener and clear the flag. Set afterwards, it would stay true with no listener behind
        // it.
        _isAddListener = true;
        UpdateTime();
    }
    show(_rewardTipTF, open);
}

void ReturnRewardsButton::UpdateTime() {
    if (!_showTimeTF || !_showTimeTF->IsActiveSelf()) {
        return;
    }
    const int64_t remaining = Return().GetShownWait();
    // Zero is still shown as a countdown. Below it the button changes to its open look and leaves
    // the clock, so this branch runs once per wait.
    if (remaining >= 0) {
        if (_timeTxt) {
            _timeTxt->SetText(TimeUtil::SecStringFormat_Activity(remaining));
        }
        return;
    }
    if (_showOpenTF) {
        _showOpenTF->SetActive(true);
    }
    _showTimeTF->SetActive(false);
    if (_rewardTipTF) {
        _rewardTipTF->SetActive(Return().CouldClaimCurrenReward());
    }
    SecClock::RemoveListener(Bind(this, &ReturnRewardsButton::UpdateTime));
    _isAddListener = false;
}

// Loops until OnDisable stops it. Each round plays the idle clip, waits 1 second, starts the light
// and waits 3 to 10 seconds more, so rounds begin 4 to 11 seconds apart.
Routine ReturnRewardsButton::LightLoop() {
    constexpr float kFewest = 3;
    constexpr float kMost = 10;
    constexpr float kSweep = 1.5f;
    co_await Seconds(Random::Decor().Range(kFewest, kMost));
    while (true) {
        if (_iconAni) {
            _iconAni->Play("Ani_UI_IconBtnIdle");
        }
        co_await Seconds(1);
        if (const Ref<Image> icon = Child<Image>("Icon")) {
            if (!_flowLightMaterial) {
                _flowLightMaterial = Material::Create("FlowLight");
            }
            // The previous sweep is ended first, as _flowLight holds a single tween and OnDisable
            // kills just that one.
            _flowLight.Kill();
            _flowLight = SweepLight(icon, _flowLightMaterial, -1, kSweep);
        }
        co_await Seconds(Random::Decor().Range(kFewest, kMost));
    }
}

// ---- Opening ----

Ref<ReturnRewardsView> OpenReturnRewards(bool showClose, const Action<>& closed) {
    const Ref<ReturnRewardsView> view =
        AlertManager::Instance().PopView<ReturnRewardsView>(AlertType::ReturnRewardsView);
    // Without a popup nothing would run the callback later, so it runs now and the caller can go
    // on.
    if (!view) {
        if (closed) {
            closed();
        }
        return view;
    }
    view->ShowCloseButton(showClose);
    if (closed) {
        view->OnMainTaskCallBack += SelfContained(closed);
    }
    return view;
}

}  // namespace Game
