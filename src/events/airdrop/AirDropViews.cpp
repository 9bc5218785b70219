/*
 * Shows one shared air drop run as a main view, a reward view, an end view and an item on the
 * order bar. The main view runs its gauge from the displayed gasoline to the current amount, then
 * presents the tier index it was handed, if there is one, in the reward view, and closes when that
 * is dismissed. The bar item keeps its own animated count and follows bus events and the clock's
 * tick. When the time is over, its tick or a click on it leads to the end view, and the run is
 * closed before that view pops.
 */
#include "events/airdrop/AirDropViews.h"

#include <algorithm>
#include <cmath>

#include "app/data/DataConstant.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "app/widgets/ClockController.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/airdrop/AirDropData.h"
#include "events/airdrop/AirDropHelper.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/input/BlankClick.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/guides/GuideMainData.h"
#include "merge/guides/MergeGuideLayer.h"

namespace Game {
namespace {

constexpr int kGuideAirDrop = 20020;
constexpr float kGaugeSeconds = 0.5f;
// Pause between the gauge coming to rest and the tier being presented.
constexpr float kAfterGauge = 0.15f;
/// The middle tier's mark on the arc, where the tables of levels 1 and 2 put it.
constexpr Vec3 kMiddleMarkLevel1{76.5f, 38.6f, 0};
constexpr Vec3 kMiddleMarkLevel2{68.1f, 39.5f, 0};
// The size at which a bar balloon rests after a swap; the pop before it overshoots to 1.2 times
// this, 0.384.
constexpr float kIconScale = 0.32f;

AirDropData& Drop() {
    return AirDropData::Current();
}

// Tier indices start at 0 but the scene's nodes are numbered from 1, so tier 0 of
// "Container/Balloon" is "Container/Balloon1".
std::string Numbered(std::string_view path, int tierIndex) {
    return fmt::format("{}{}", path, tierIndex + 1);
}

/// A tip that any tap closes: its catcher is off until the tip shows.
void ArmTip(const Ref<GameObject>& tip, Callback<bool()> onTap) {
    const Ref<BlankClick> blank = tip ? tip->Get<BlankClick>() : nullptr;
    if (!blank) {
        return;
    }
    blank->Enable(false);
    blank->SetAnyClick(true);
    blank->SetBlackCallback(std::move(onTap));
}

// The tap catcher is switched together with the tip, so a hidden tip doesn't go on catching taps
// meant for the view. A null tip is accepted, which lets OnRecycle pass tips that were not found.
void ShowTip(const Ref<GameObject>& tip, bool shown) {
    if (!tip) {
        return;
    }
    tip->SetActive(shown);
    if (const Ref<BlankClick> blank = tip->Get<BlankClick>()) {
        blank->Enable(shown);
    }
    if (shown) {
        EffectMgr::PopViewEffect(tip);
    }
}

}  // namespace

// ---- The countdown.

void AirDropClock::Bind(Component& owner, std::string_view path, Action<> tick) {
    _timeClockTF = owner.Find(path);
    // Without the node every reference stays null. Update checks each of them and still answers
    // from the run's data.
    if (!_timeClockTF) {
        return;
    }
    _timeTxtTF = _timeClockTF->Child("Text");
    _timeText = _timeTxtTF ? _timeTxtTF->Get<Text>() : nullptr;
    _finishedTF = _timeClockTF->Child("FinishedTxt");
    _clockController = _timeClockTF->Get<ClockController>();
    if (_clockController) {
        // The right-hand assignment runs first and takes the tick; OnReload is then assigned from
        // OnSecTickCallback and not from the moved-from parameter, so both hold the same callback.
        _clockController->OnReload = _clockController->OnSecTickCallback = std::move(tick);
    }
}

bool AirDropClock::Update() const {
    const int64_t remaining = Drop().GetShownLeft();
    if (remaining <= 0) {
        if (_timeTxtTF) {
            _timeTxtTF->SetActive(false);
        }
        if (_finishedTF) {
            _finishedTF->SetActive(true);
        }
        if (_clockController) {
            _clockController->ResetClock();
        }
    }
    if (_timeText) {
        // The time left can be negative once the run is over; five seconds past the end is written
        // as zero.
        _timeText->SetText(TimeUtil::SecStringFormat_Activity(std::max<int64_t>(remaining, 0)));
    }
    return remaining <= 0;
}

// ---- The main view.

float AirDropMainView::ProgressToCircleFillAmount(float progress) {
    // The gauge's arc covers only part of the circle image, from a fill of 0.418 when empty to
    // 0.583 when full. Half progress gives 0.5005, and progress above 1 stays at 0.583.
    return 0.418f + std::clamp(progress, 0.0f, 1.0f) * 0.165f;
}

void AirDropMainView::StartInit() {
    BaseView::StartInit();
    for (int tier = 0; tier < AirDropHelper::AirDropMaxTierIndex; ++tier) {
        _getTF[tier] = Find(Numbered("Container/Get", tier));
        _balloonTipTF[tier] = Find(Numbered("Container/BalloonTip", tier));
        ArmTip(_balloonTipTF[tier], Bind(this, [this, tier] { return OnBalloonTipClicked(tier); }));
        _balloonTF[tier] = Find(Numbered("Container/Balloon", tier));
        BindButton(Numbered("Container/Balloon", tier), Bind(this, [this, tier] { OnBalloonClicked(tier); }));
    }
    // Has to follow the loop above, which finds the balloons and marks that this call switches on
    // and off.
    InitAirDropMainView();
    InitProgressLine2();
    _clock.Bind(*this, "Container/Time", Bind(this, &AirDropMainView::UpdataTimeTxt));
    // The bound tick comes only with the clock, so the time is written once by hand for the view's
    // first appearance.
    UpdataTimeTxt();
    _fireIconTipTF = Find("Container/FireIconTip");
    ArmTip(_fireIconTipTF, Bind(this, [this] { return HideFireIconTip(); }));
    for (int tier = 0; tier < AirDropHelper::AirDropMaxTierIndex; ++tier) {
        Stagecraft::Write(Node(), Numbered("Container/Progress", tier),
                          std::to_string(Drop().GetTierGasolineTarget(tier)));
    }
    BindButton("Container/TopBg/Close", Bind(this, &AirDropMainView::OnCloseClicked));
    BindButton("Container/PlayBtn", Bind(this, &AirDropMainView::OnCloseClicked));
    BindButton("Container/FireIcon", Bind(this, &AirDropMainView::ShowFireIconTip));
    _popupStyle = PopupStyle::Bounce;
}

void AirDropMainView::OnRecycle() {
    // The gauge's sequence ends by presenting a tier, so it is stopped before the view is put
    // away. The index is cleared for the same reason: a reused view would otherwise present the
    // tier of its previous opening.
    _gauge.Kill();
    ResetCurrentUnclaimedTierIndex();
    for (const Ref<GameObject>& tip : _balloonTipTF) {
        ShowTip(tip, false);
    }
    ShowTip(_fireIconTipTF, false);
}

void AirDropMainView::InitAirDropMainView() {
    const AirDropData& drop = Drop();
    const int shownTier = drop.GetDisplayTier();
    for (int tier = 0; tier < AirDropHelper::AirDropMaxTierIndex; ++tier) {
        // Every tier below the gauge's has been paid; the last one stays a balloon until it is presented.
        const bool paid =
            tier < shownTier || (drop.IsTierClaimed(tier) && drop.DisplayGasoline >= drop.GetTierGasolineTarget(tier));
        if (const Ref<GameObject> balloon = GetBalloonTF(tier)) {
            balloon->SetActive(!paid);
        }
        if (const Ref<GameObject> mark = GetGetTF(tier)) {
            mark->SetActive(paid);
        }
    }
    Stagecraft::Write(Node(), "Container/FireIcon/FireNum", std::to_string(drop.DisplayGasoline));
    const int last = drop.GetLastTierGasolineTarget();
    // The gauge measures against the last tier's target: 250 of 1000 is a progress of 0.25 and a
    // fill of about 0.459. A target below 1 counts as no progress, which avoids dividing by zero.
    SetGauge(ProgressToCircleFillAmount(
        last < 1 ? 0.0f : static_cast<float>(drop.DisplayGasoline) / static_cast<float>(last)));
}

void AirDropMainView::SetGauge(float fill) const {
    if (const Ref<Image> arc = Find<Image>("Container/ProgressTF/CircleMask")) {
        arc->FillAmount = fill;
    }
}

void AirDropMainView::InitProgressLine2() {
    const Ref<GameObject> mark = Find("Container/ProgressTF/2");
    if (!mark) {
        return;
    }
    // Levels other than 1 and 2 keep the mark where the layout has it.
    if (const int level = Drop().ActivityLevel; level == 2) {
        mark->SetLocalPosition(kMiddleMarkLevel2);
    } else if (level == 1) {
        mark->SetLocalPosition(kMiddleMarkLevel1);
    }
}

void AirDropMainView::UpdataTimeTxt() {
    // The answer is dropped on purpose of control: this view only shows that time is over, and
    // closing the run is left to the bar item and the end task.
    _clock.Update();
}

void AirDropMainView::ShowFireIconTip() {
    ShowTip(_fireIconTipTF, true);
}

bool AirDropMainView::HideFireIconTip() {
    ShowTip(_fireIconTipTF, false);
    return true;
}

void AirDropMainView::OnBalloonClicked(int index) {
    ShowTip(_balloonTipTF[index], true);
}

bool AirDropMainView::OnBalloonTipClicked(int index) {
    ShowTip(_balloonTipTF[index], false);
    return true;
}

Ref<GameObject> AirDropMainView::GetBalloonTF(int tierIndex) const {
    // An index outside the array, such as the -1 that stands for no tier, gives null, so callers
    // need only one check for a bad index and a missing node.
    return tierIndex >= 0 && tierIndex < static_cast<int>(_balloonTF.size()) ? _balloonTF[tierIndex] : nullptr;
}

Ref<GameObject> AirDropMainView::GetGetTF(int tierIndex) const {
    return tierIndex >= 0 && tierIndex < static_cast<int>(_getTF.size()) ? _getTF[tierIndex] : nullptr;
}

void AirDropMainView::HideBalloon(int index) {
    if (const Ref<GameObject> balloon = GetBalloonTF(index)) {
        balloon->SetActive(false);
    }
}

void AirDropMainView::ShowGetTF(int index) {
    if (const Ref<GameObject> mark = GetGetTF(index)) {
        mark->SetActive(true);
    }
}

void AirDropMainView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    // Draws the state from before the run-up: DisplayGasoline still holds the old amount here, and
    // UpdateProgress starts its animation from it.
    InitAirDropMainView();
    AirDropData& drop = Drop();
    // The guide takes precedence over the run-up. CheckGuide then takes care of presenting the
    // tier itself.
    if (!drop.IsFinishGuid) {
        CheckGuide(kGuideAirDrop);
        return;
    }
    if (!drop.GasolineIsSyn()) {
        // The order matters: UpdateProgress copies both amounts before the display catches up with
        // the current one. The other way round, start and end would be equal and the gauge would
        // not move.
        UpdateProgress();
        drop.SynDisplayGasoline();
    } else {
        // Nothing to run up: the tier, if any, is presented at once.
        CheckUnclaimedTier();
    }
}

void AirDropMainView::CheckGuide(int guideID) {
    AirDropData& drop = Drop();
    if (drop.IsFinishGuid) {
        return;
    }
    // Marked as finished before the layer is even created, so the guide is not tried again if the
    // layer fails to open or the player leaves halfway.
    drop.FinishGuide();
    if (guideID != kGuideAirDrop) {
        return;
    }
    // The gauge is brought up to date at once, so that the guide's tier is not lost.
    drop.SynDisplayGasoline();
    InitAirDropMainView();
    _mergeGuideLayer = MergeGuideLayer::Run(GuideMainData::Instance().MergeGuideAirDrop(),
                                            Bind(this, [this](GuideButtonID button) -> Ref<GameObject> {
                                                // The layer asks which object belongs to a button.
                                                // Only the fire icon is part of this guide; any
                                                // other button gets null.
                                                if (button != GuideButtonID::MergeAirDrop) {
                                                    return nullptr;
                                                }
                                                Stagecraft::Show(Node(), "Container/FireIcon/GuideShow");
                                                return Find("Container/FireIcon");
                                            }));
    if (_mergeGuideLayer) {
        // The tier waits for the guide to end, so that the reward view doesn't cover the guide's
        // target. When no layer opens, the branch below presents the tier at once.
        _mergeGuideLayer->OnDidEndGuide += Bind(this, [this] {
            _mergeGuideLayer = nullptr;
            Stagecraft::Show(Node(), "Container/FireIcon/GuideShow", false);
            CheckUnclaimedTier();
        });
    } else {
        CheckUnclaimedTier();
    }
}

void AirDropMainView::UpdateProgress() {
    const AirDropData& drop = Drop();
    // Plain copies, because the caller moves DisplayGasoline on while the tween is still running.
    const int from = drop.DisplayGasoline;
    const int to = drop.CurrentGasoline;
    const int last = drop.GetLastTierGasolineTarget();
    if (last < 1) {
        return;
    }
    // Touch is held back so that a tap outside can't close the view during the run-up;
    // CheckUnclaimedTier gives it back at the end of the sequence.
    EventSystemHelper::SetTouchEnable(false, 3);
    const auto share = static_cast<float>(last);
    _gauge.Kill();
    // Fill and number share duration and easing, so they stay in step. Going from 200 to 260 of
    // 1000, the fill moves from 0.451 to 0.4609 in half a second, and the tier check follows 0.15
    // seconds later.
    _gauge = Tween::Sequence(this)
                 .Append(Tween::Value(this, ProgressToCircleFillAmount(static_cast<float>(from) / share),
                                      ProgressToCircleFillAmount(static_cast<float>(to) / share), kGaugeSeconds,
                                      [this](float fill) { SetGauge(fill); })
                             .Ease(Ease::OutQuad))
                 .Join(Tween::Value(this, static_cast<float>(from), static_cast<float>(to), kGaugeSeconds,
                                    [this](float shown) {
                                        // Rounded down, so the final amount is not shown early:
                                        // 259.9 still reads 259.
                                        Stagecraft::Write(Node(), "Container/FireIcon/FireNum",
                                                          std::to_string(static_cast<int>(std::floor(shown))));
                                    })
                           .Ease(Ease::OutQuad))
                 .AppendInterval(kAfterGauge)
                 .AppendCallback(Bind(this, &AirDropMainView::CheckUnclaimedTier));
}

void AirDropMainView::CheckUnclaimedTier() {
    // Comes before the index check, since touch has to return even when there is no tier to
    // present.
    EventSystemHelper::SetTouchEnable(true);
    if (_currentUnclaimedTierIndex != -1) {
        // The index is cleared before the reward view pops, so a second call finds -1 and the same
        // tier is not presented twice.
        PopRewardView(std::exchange(_currentUnclaimedTierIndex, -1));
    }
}

void AirDropMainView::PopRewardView(int tierIndex) {
    // Doubles as the range check: an index without a balloon presents nothing and leaves this view
    // open.
    if (!GetBalloonTF(tierIndex)) {
        return;
    }
    HideBalloon(tierIndex);
    ShowGetTF(tierIndex);
    const auto reward = AlertManager::Instance().PopView<AirDropRewardView>(AlertType::AirDropRewardView);
    // If the reward view can't open there will be no dismissal to wait for, so this view closes
    // right away.
    if (!reward) {
        OnCloseClicked();
        return;
    }
    reward->ShowReward(tierIndex);
    // The main view stays open beneath the reward and closes only when the reward is dismissed.
    reward->OnAlertDidDismiss += Bind(this, [this](BaseView*) { OnCloseClicked(); });
}

// ---- The reward view.

void AirDropRewardView::ShowReward(int tierIndex) {
    const Ref<Image> mask = Find<Image>("BlackMask");
    const Ref<GameObject> crate = Find(Numbered("Container/AirDrop", tierIndex));
    const Ref<GameObject> glow = Find("Container/Eff_UI_BgGlow");
    // The three parts are checked before anything is changed, so a missing one leaves the view as
    // it was and not half animated.
    if (!mask || !crate || !glow) {
        return;
    }
    _currentRewardTF = crate;
    // Stays set until the crate's last scale step completes in PlayRewardScaleIn.
    _isShowing = true;
    // Shrunk before it is activated, so the crate doesn't flash at full size before its animation
    // begins.
    crate->SetLocalScale(Vec3(0));
    crate->SetActive(true);
    mask->SetAlpha(0);
    // Darkens to an alpha of about 0.86, so the view behind stays faintly visible.
    Tween::Fade(mask, 220.0f / 255, RewardTweenDuration).Ease(Ease::OutQuad);
    PlayRewardScaleIn(1, crate);
    // The glow grows to one and a half times its size and starts its looping clip only then. The
    // lambda keeps its own reference to the node.
    PlayScaleIn(1.5f, glow, Bind(this, [glow] {
                    if (const Ref<Animation> clips = glow->Get<Animation>()) {
                        clips->Play("UI_Glow_Loop");
                    }
                }));
    ShowViewUIAni();
}

void AirDropRewardView::PlayRewardScaleIn(float scale, const Ref<GameObject>& rewardTF) {
    // The crate grows from nothing to 1.25, sinks to 0.88, rises to 1.05 and rests at 1, each
    // multiplied by the given scale. The sparks show at the low point, about 0.57 seconds in, and
    // the whole landing takes about 0.78 seconds.
    Tween::Sequence(this)
        .Append(Tween::Scale(rewardTF, Vec3(scale * 1.25f), 1.0f / 3).Ease(Ease::OutCubic))
        .Append(Tween::Scale(rewardTF, Vec3(scale * 0.88f), 0.2333f).Ease(Ease::InOutCubic))
        .AppendCallback(Bind(this, [this] { Stagecraft::Show(Node(), "Container/GetSparks_Large_UI"); }))
        .Append(Tween::Scale(rewardTF, Vec3(scale * 1.05f), 0.1333f).Ease(Ease::OutCubic))
        .Append(Tween::Scale(rewardTF, Vec3(scale), 0.0833f).Ease(Ease::InOutQuart))
        .OnComplete(Bind(this, [this] { _isShowing = false; }));
}

void AirDropRewardView::PlayScaleIn(float scale, const Ref<GameObject>& tf, Action<> onComplete) {
    tf->SetLocalScale(Vec3(0));
    // OutBack runs a little past the target scale before it settles. The completion callback comes
    // after that.
    Tween::Scale(tf, Vec3(scale), 0.4f).Ease(Ease::OutBack).OnComplete(std::move(onComplete));
}

void AirDropRewardView::ShowViewUIAni() {
    for (const std::string_view path : {"Container/RewardTitle", "Container/ShowText"}) {
        if (const Ref<GameObject> part = Find(path)) {
            part->SetLocalScale(Vec3(0));
            Tween::Scale(part, Vec3(1), 0.4f).Ease(Ease::OutBack);
        }
    }
    Stagecraft::Show(Node(), "Container/Continueroot");
    if (const Ref<Animation> clips = Find<Animation>("Container/Continueroot")) {
        clips->Play("Ani_Continue_Open");
        // Queued and not played, so the standby clip waits for the opening clip to end.
        clips->PlayQueued("Ani_Continue_Standby");
    }
}

// ---- The end view.

void AirDropEndView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/TopBg/Close", Bind(this, &AirDropEndView::OnCloseClicked));
    BindButton("Container/PlayBtn", Bind(this, &AirDropEndView::OnCloseClicked));
    InitShowTxt();
    _popupStyle = PopupStyle::Bounce;
}

void AirDropEndView::InitShowTxt() {
    if (const Ref<ZDLocalizedText> text = Find<ZDLocalizedText>("Container/ShowText")) {
        // The end task and CloseAndShowEnd both close the run before this view opens, so the
        // claimed tiers must still be readable on a closed run. Otherwise a player who was paid in
        // full would get the text for time running out.
        text->SetLocalizedKey(Drop().IsClaimAllRewards() ? "AirDropText.end2" : "AirDropText.end3");
    }
}

bool CloseAndShowEnd() {
    AirDropData& drop = Drop();
    // A run that can't be closed, for instance because it is closed already, doesn't stop the end
    // view from being shown.
    if (drop.CouldCloseAirDrop()) {
        drop.CloseAirDrop();
    }
    const bool shown = static_cast<bool>(AlertManager::Instance().PopView(AlertType::AirDropEndView));
    // The event goes out only if the view really opened; the caller learns the same from the
    // returned value.
    if (shown) {
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeShowAirDrop);
    }
    return shown;
}

// ---- The order bar's item.

void TopAirDropItem::Init() {
    // Init may be called repeatedly. Nodes, the click handler and bus listeners are set up the
    // first time only, since a second subscription would handle each click and event twice. Later
    // calls just refresh the display.
    if (!std::exchange(_isInit, true)) {
        for (int tier = 0; tier < AirDropHelper::AirDropMaxTierIndex; ++tier) {
            _balloonTF[tier] = Find(Numbered("AirDropIcon", tier));
        }
        _clock.Bind(*this, "Time", Bind(this, &TopAirDropItem::UpdataTimeTxt));
        if (const Ref<ZDButton> button = Node().Get<ZDButton>()) {
            button->OnClickedEvent += Bind(this, &TopAirDropItem::OnClickButton);
        }
        _progressHandle = Find("Progress/Handle");
        _progressText = Find<Text>("ProgressTxt");
        ZDEventCenter& bus = ZDEventCenter::Instance();
        bus.AddListener(DataConstant::MergeEvent_AirDropTopItemSplashProgress,
                        Bind(this, &TopAirDropItem::SplashProgress));
        bus.AddListener(DataConstant::MergeEvent_AirDropTopItemUpdateProgress,
                        Bind(this, &TopAirDropItem::UpdateProgress));
        bus.AddListener(DataConstant::MergeEvent_AirDropTopItemChangeToNext,
                        Bind(this, &TopAirDropItem::ChanegToNextAirDropItem));
    }
    // Only the time: a run that ended while the player was away is closed by the board's entry tasks, once the board
    // listens to the bar's refresh and to the back key, and not while the board is still being laid out.
    _clock.Update();
    InitTopAirDropItem();
    SplashProgress();
}

void TopAirDropItem::OnDestroy() {
    // The bus outlives this item, so its listeners are taken off before the item is gone.
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void TopAirDropItem::UpdataTimeTxt() {
    if (!_clock.Update()) {
        return;
    }
    // The end view waits for other popups to close and for flying rewards to finish. Nothing is
    // remembered while it waits: the next tick simply checks again.
    if (Drop().CouldCloseAirDrop() && !AlertManager::Instance().IsHavePopView() &&
        RewardsEffect::Instance().IsAllFinish()) {
        CloseAndShowEnd();
    }
}

void TopAirDropItem::InitTopAirDropItem() {
    _currentTier = Drop().GetCurrentTier();
    for (int tier = 0; tier < AirDropHelper::AirDropMaxTierIndex; ++tier) {
        if (_balloonTF[tier]) {
            // At most one balloon shows. A tier index past the last balloon leaves them all
            // hidden.
            _balloonTF[tier]->SetActive(tier == _currentTier);
        }
    }
}

void TopAirDropItem::ShowProgressText(int inTier, int need) const {
    if (_progressText) {
        _progressText->SetText(fmt::format("{}/{}", inTier, need));
    }
}

void TopAirDropItem::SplashProgress() {
    const AirDropData& drop = Drop();
    const int inTier = drop.GetCurrentGasolineInCurrentTier();
    const int need = drop.GetNextTierGasolineNeed();
    // Remembers the size of the tier now on show. UpdateProgress needs it once that tier is paid,
    // when the run's data has already moved on to the next.
    _maxProgressGasoline = need;
    _animatedGasoline = static_cast<float>(inTier);
    ShowProgressText(inTier, need);
    // With 100 gathered of 350 the text reads 100/350 and the bar fills to about 0.29. A need
    // below 1 shows an empty bar and avoids dividing by zero.
    SetProgressToHandle(need < 1 ? 0.0f : static_cast<float>(inTier) / static_cast<float>(need));
}

Ref<GameObject> TopAirDropItem::GetAirDropIcon(int tierIndex) const {
    return tierIndex >= 0 && tierIndex < static_cast<int>(_balloonTF.size()) ? _balloonTF[tierIndex] : nullptr;
}

void TopAirDropItem::ChanegToNextAirDropItem() {
    const int next = Drop().GetCurrentTier();
    if (_currentTier < 0 || next == _currentTier) {
        return;
    }
    const Ref<GameObject> current = GetAirDropIcon(_currentTier);
    const Ref<GameObject> coming = GetAirDropIcon(next);
    // Without both balloons there is nothing to animate between, so the change is made at once.
    // This also covers a next tier past the last balloon, where only the old one is hidden.
    if (!current || !coming) {
        if (current) {
            current->SetActive(false);
        }
        if (coming) {
            coming->SetActive(true);
        }
        _currentTier = next;
        return;
    }
    coming->SetLocalScale(Vec3(0));
    coming->SetActive(false);
    const Vec3 home = current->LocalPosition();
    _swap.Kill();
    // The next balloon appears 0.2 seconds in, before the old one's rise of 0.35 seconds is over,
    // so the two movements overlap.
    _swap = Tween::Sequence(this)
                .Append(Tween::LocalMoveY(current, home.y + 40, 0.35f).Ease(Ease::OutQuad))
                .Join(Tween::Fade(current, 0, 0.3f))
                .InsertCallback(0.2f,
                                Bind(this,
                                     [current, coming, home] {
                                         current->SetActive(false);
                                         current->SetLocalPosition(home);
                                         Stagecraft::SetOpacity(*current, 1);
                                         coming->SetActive(true);
                                         // Starting from the zero scale set above, the balloon
                                         // pops to 0.384 and settles at 0.32, in a quarter of a
                                         // second altogether.
                                         Tween::Sequence(coming)
                                             .Append(Tween::Scale(coming, Vec3(1.2f * kIconScale), 0.1f))
                                             .Append(Tween::Scale(coming, Vec3(kIconScale), 0.15f).Ease(Ease::OutQuad));
                                     }))
                .OnComplete(Bind(this, [this, next] { _currentTier = next; }));
}

void TopAirDropItem::OnClickButton() {
    const AirDropData& drop = Drop();
    if (!drop.AirDropIsOpen()) {
        return;
    }
    // Between the end of the time and the closing of the run a click can still arrive. It goes to
    // the end view, not to a main view of a run that is over.
    if (drop.IsExpiredTime()) {
        CloseAndShowEnd();
        return;
    }
    AlertManager::Instance().PopView(AlertType::AirDropMainView);
}

float TopAirDropItem::GetProgressFromHandle() const {
    const Ref<Image> fill = _progressHandle ? _progressHandle->Get<Image>() : nullptr;
    // Reads back what the bar really shows, so that a new animation can start from there even if
    // the last one was cut short. Without an image it counts as empty.
    return fill ? std::clamp(fill->FillAmount, 0.0f, 1.0f) : 0.0f;
}

void TopAirDropItem::SetProgressToHandle(float progress) const {
    if (const Ref<Image> fill = _progressHandle ? _progressHandle->Get<Image>() : nullptr) {
        fill->FillAmount = std::clamp(progress, 0.0f, 1.0f);
    }
}

void TopAirDropItem::PlayProgressAnimation(float toFill) {
    if (!_progressHandle) {
        return;
    }
    _bar.Kill();
    // Set after the kill and not before it: killing the old tween runs its OnKill, which lowers
    // this flag, and the new animation would then run unmarked.
    _isPlayingExpAni = true;
    _bar = Tween::Value(this, GetProgressFromHandle(), std::clamp(toFill, 0.0f, 1.0f), 0.5f, [this](float fill) {
               SetProgressToHandle(fill);
           }).OnKill(Bind(this, [this] { _isPlayingExpAni = false; }));
}

void TopAirDropItem::UpdateProgress(const std::any& obj) {
    // Both old tweens are stopped first, or they would go on writing to the same bar and text as
    // the new ones.
    _bar.Kill();
    _count.Kill();
    // The type is checked before the cast, because any_cast throws on a mismatch. An event with no
    // value, or one that isn't a bool, counts as an ordinary update.
    const bool paid = obj.type() == typeid(bool) && std::any_cast<bool>(obj);
    const AirDropData& drop = Drop();
    int to = drop.GetCurrentGasolineInCurrentTier();
    int need = drop.GetNextTierGasolineNeed();
    if (paid) {
        // A paid tier is run up to its own top. If 250 was needed, the text ends at 250/250 with a
        // full bar, though the data already counts towards the next tier. Only SplashProgress
        // renews the remembered size, so it has to run for the new tier before another paid
        // update.
        to = need = _maxProgressGasoline;
    }
    // Starts from the number last shown, which each step of the tween stores, so an interrupted
    // count continues without a jump.
    const float from = _animatedGasoline;
    _count = Tween::Value(this, from, static_cast<float>(to), 0.5f, [this, need](float shown) {
        _animatedGasoline = shown;
        ShowProgressText(static_cast<int>(std::lround(shown)), need);
    });
    PlayProgressAnimation(need < 1 ? 0.0f : std::clamp(static_cast<float>(to) / static_cast<float>(need), 0.0f, 1.0f));
}

}  // namespace Game
