/*
 * Drives the lucky wheel's screens: the wheel with its watch button, the gift box, the help page
 * and the home button. A claimed video reward draws a slot, counts the spin, pays and saves, and
 * only then does the wheel turn; the clip's end opens the prize popup, whose closing sends a star
 * to the next progress light. Every fifth light brings up the gift box, which pays when it is
 * tapped after it has opened. All of them read the same `LuckySpinData::Current()`, so the count
 * must be changed there before buttons, lights and texts are refreshed.
 */
#include "events/luckyspin/LuckySpinViews.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "app/data/UserData.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/util/CommonUtil.h"
#include "app/util/HapticHelper.h"
#include "app/views/AlertManager.h"
#include "assets/AddressableRes.h"
#include "assets/ResManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/popups/RewardsView.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/presentation/tips/RewardsTip.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/PropClassify.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/luckyspin/LuckySpinData.h"
#include "framework/language/LocalizedFileTag.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/input/BlankClick.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/scene/Popups.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

LuckySpinData& Spin() {
    return LuckySpinData::Current();
}

constexpr std::string_view kWheel = "Container/Turntablebg";
constexpr std::string_view kProps = "Container/Turntablebg/Turntable_propsroot";
constexpr std::string_view kSelect = "Container/Turntablebg/SelectBgroot";
// A prefix: the light's number, 1 to 5, is appended, as in "Light1".
constexpr std::string_view kLights = "Container/Bottom/Progress/Light";
constexpr float kStarSeconds = 0.8f;
constexpr float kSparkLinger = 0.2f;
constexpr float kGiftPause = 0.2f;
constexpr float kConsentPause = 2;

/// The instruction under the watch button, by the state of the day's spins.
std::string_view InstructionKey() {
    // The used-up day is tested first because its rest runs to the next midnight: the time test
    // below would match it too and show the text for a short rest.
    if (!Spin().HasTurnNum()) {
        return "LuckySpin.Instruction3";
    }
    return TimeUtil::Now() < Spin().NextTurnTime ? "LuckySpin.Instruction2" : "LuckySpin.Instruction1";
}

void SetInstruction(const GameObject& root, std::string_view path) {
    if (const Ref<ZDLocalizedText> text = root.Find<ZDLocalizedText>(path)) {
        text->SetLocalized(InstructionKey(), LocalizedFileTag::LuckySpin);
    }
}

/// The lit lights of a progress: a whole bar at a gift box.
int LitLights(int progress) {
    // Progress 5 or 10 lights all five and 7 lights two; the plain remainder would give 0 at 5 and
    // darken the bar just when the gift box is due. Progress 0 lights none.
    if (progress > 0 && progress % LuckySpinData::GiftSpins == 0) {
        return LuckySpinData::GiftSpins;
    }
    return progress % LuckySpinData::GiftSpins;
}

}  // namespace

// ---- The watch button ----

bool TurntableAdsButton::HasWatchNum() const {
    // The comparison is strict: with a `NextTurnTime` of 100 the button still refuses at 100 and
    // accepts at 101, provided the day has spins left.
    return Spin().HasTurnNum() && Spin().NextTurnTime < TimeUtil::Now();
}

void TurntableAdsButton::UpdateCDTime() {
    const int64_t remaining = Spin().ShownRest();
    Stagecraft::Write(Node(), "WatchBtn-Ash/CoolDown", TimeUtil::SecStringFormat_Activity(remaining));
    // Only a rest below zero resets the button, in step with the strict comparison in
    // `HasWatchNum`. The instruction is rewritten with it, since its key depends on the clock as
    // well.
    if (remaining < 0) {
        OnResetStatus();
        SetInstruction(Node(), "Text");
    }
}

// ---- The wheel ----

Vec3 TurntableView::GetRewardTipPos(int rewards) {
    constexpr int kFew = 4;
    // Up to three rewards keep x at -180; each further one moves the tip 80 to the left, so four
    // give -260 and five give -340. The formula itself yields -180 at three, so there is no jump
    // between the two cases.
    return {rewards < kFew ? -180.0f : 60.0f - 80.0f * static_cast<float>(rewards), 20, 0};
}

void TurntableView::StartInit() {
    WatchAdsBaseView::StartInit();
    _turntableAni = Get<Animation>();
    _turnMainAni = Child<Animation>(kWheel);
    _turntableConf = &ConfigManager::GetConfig<TurnTableConfig>();
    _giftBtn = BindButton("Container/Bottom/Progress/GiftBtn", Bind(this, &TurntableView::OnGiftBtnClick));
    _tipRoot = Child("Container/TipRoot");
    _watchButton = Child<TurntableAdsButton>("Container/WatchAD");
    if (_watchButton) {
        _watchButton->WatchEvent.Add(Bind(this, &TurntableView::VideoButtonAction));
    }
    _flyStar = Child("Container/FlyStar");
    // A light is pushed whether or not it was found, so that light n stays at index n - 1. Users
    // of the list check the entry for null.
    for (int light = 1; light <= LuckySpinData::GiftSpins; ++light) {
        _energys.push_back(Child(fmt::format("{}{}", kLights, light)));
    }
    _consentTip = Child("Container/ConsentTip");
    BindButton("Container/ConsentTip/Button", Bind(this, &TurntableView::AdConsentUpdateClicked));
    BindButton("Container/Help", Bind(this, &TurntableView::OnClickHelpBtn));
    // These calls depend on what was set up above: the slots need the config, and `InitEnergy`
    // needs the list of lights. `InitEnergy` may also schedule a gift box left over from an
    // earlier opening.
    ShowSlots();
    InitEnergy();
    ShowWhichText();
    ShowBackground();
}

// The prizes stay upright while the wheel turns under them, so that their counts read across at every place.
void TurntableView::LateUpdate() {
    if (!_props) {
        return;
    }
    // A wheel turned to 90 gives each prize a local rotation of -90, and the two cancel out.
    const float wheel = _props->LocalRotation().z;
    for (const Ref<GameObject>& slot : _slots) {
        slot->SetLocalRotation(-wheel);
    }
}

void TurntableView::ShowSlots() {
    _props = Child(kProps);
    _slots.clear();
    for (int slot = 1; slot <= _turntableConf->GetTurnTableCfgNum(); ++slot) {
        const TurnTableCfgItem* row = _turntableConf->GetItemConfig(slot);
        const Ref<GameObject> item = Child(fmt::format("{}/Item{}", kProps, slot));
        // A slot without a row or a node is left out, so `_slots` can be shorter than the config
        // and its index can't be used as a slot number.
        if (!row || !item) {
            continue;
        }
        _slots.push_back(item);
        const auto prop = static_cast<PropID>(row->PropId);
        if (const Ref<Image> icon = item->Child<Image>("Icon")) {
            icon->SetSprite(PropFactory::GetPropInfo(prop).Sprite);
        }
        const bool isSuper = prop == PropID::TurnTableSuperReward;
        const PropType type = PropFactory::GetPropInfo(prop).Type;
        std::string number = std::to_string(row->Num);
        // Gold shows its bare count, such as 50, an ordinary prop shows x3, and endless lives or
        // props go through `NumToString`. The super slot shows no number, because its prize is
        // drawn only when the wheel lands on it.
        if (type == PropType::Infinitelife || type == PropType::InfiniteProp) {
            number = StringUtil::NumToString(row->Num);
        } else if (type != PropType::Gold) {
            number = fmt::format("x{}", row->Num);
        }
        Stagecraft::Write(*item, "Num", isSuper ? std::string() : number);
    }
}

void TurntableView::ShowBackground() {
    if (const SpritePtr sprite = ResManager::GetWebpSprite(AddressableRes::TurntableBg004)) {
        Stagecraft::Paint(Node(), "Container/Bg", sprite);
    }
}

void TurntableView::ReinvokeInOnEnable() {
    WatchAdsBaseView::ReinvokeInOnEnable();
    // Before the first initialization there are no lights to set. On later openings this brings
    // lights and text up to date, and through `InitEnergy` a gift box that is still due comes up
    // again.
    if (_isInited) {
        InitEnergy();
        ShowWhichText();
        ShowBackground();
    }
}

void TurntableView::PlayPopupAnimation() {
    // Opened again on its way out, the wheel stays: the opening cuts the exit clip short, which then never calls back.
    _isDismissing = false;
    _popupStyle = PopupStyle::Custom;
    // While the view counts as showing, `PlayDismissAnimaton` returns at once, so a close can't
    // cut into the opening clip.
    _isShowing = true;
    // The last closing faded the mask out.
    if (const Ref<Image> mask = _blackMask ? _blackMask->Get<Image>() : nullptr) {
        // A fade still running from the last closing must be stopped first, or it would go on
        // pulling the alpha set below back to zero.
        Tween::KillOf(_blackMask);
        mask->SetColor({0, 0, 0, ShadeAlpha()});
    }
    if (_turntableAni) {
        _turntableAni->Play("Ani_Turntable_Open", Bind(this, &TurntableView::OnShowCompleted));
    } else {
        // Without a clip nothing would call back, so the completion is run directly. The exit does
        // the same.
        OnShowCompleted();
    }
}

void TurntableView::PlayDismissAnimaton() {
    // A second close during the exit clip is refused as well, so the camera move and the clip are
    // not started twice.
    if (IsShowing() || IsDismissing()) {
        return;
    }
    _isDismissing = true;
    // The wheel moved the camera off the house as it opened.
    MoveCameraBack();
    HideConsentTip();
    HideGiftView();
    if (_blackMask) {
        Tween::Fade(_blackMask, 0, 0.14f);
    }
    if (_turntableAni) {
        _turntableAni->Play("Ani_Turntable_Exit", Bind(this, &TurntableView::OnDismissCompleted));
    } else {
        OnDismissCompleted();
    }
}

void TurntableView::OnShowCompleted() {
    WatchAdsBaseView::OnShowCompleted();
    if (AdManager::IsSupportUMPConsent() && !AdManager::Instance().IsVideoCached(true)) {
        // `CheckConsentTip` tests the state again after the two seconds, since by then a video may
        // have arrived or a spin may have begun.
        Tween::After(kConsentPause, Bind(this, &TurntableView::CheckConsentTip));
    }
}

void TurntableView::OnDisable() {
    // A spin or a star cut short by the wheel's closing has paid already, and its clip will not call back: the coins
    // that were to fly to their counter are shown there at once.
    if (std::exchange(_isAni, false) && _curProp == PropID::Gold) {
        DataManager::Instance().GetRuntimeData().UpdateDisplayCoins();
    }
    // A star left flying would land after the view has closed, and its completion would set the
    // lights and could schedule the gift box.
    _flight.Kill();
    if (_flyStar) {
        _flyStar->SetActive(false);
    }
    // The flag is set where the listeners are added, so they are removed only if they were added,
    // and the next opening can add them again. The bindings must name the same methods as in
    // `CheckConsentTip`.
    if (std::exchange(_isConsentListener, false)) {
        AdManager& ads = AdManager::Instance();
        ads.RemoveListener(AdListenerType::UMPConsentDidCache,
                           Bind(this, &TurntableView::OnConsentUpdateAlertDidCache));
        ads.RemoveListener(AdListenerType::UMPConsentDidObtain, Bind(this, &TurntableView::OnConsentDidObtain));
    }
    WatchAdsBaseView::OnDisable();
}

void TurntableView::VideoButtonAction() {
    if (!IsButtonEnable()) {
        return;
    }
    // Puts the wheel back to rotation 0 and hides the mark of the last prize before the video
    // starts, so the next spin begins from a reset wheel.
    ResetTurnRotate();
    ShowVideoAd({VideoAdType::LuckySpin});
}

bool TurntableView::ClaimVideoAdReward(VideoAdUserData userObject) {
    // A reward meant for another ad scene is refused before anything is drawn, counted or paid.
    if (userObject.AdScene != VideoAdType::LuckySpin) {
        Log::Warning("Turntable ClaimVideoAdReward err adUserData");
        return false;
    }
    StartTurnTable();
    // Comes after the spin, because the button and its text read the count that the spin has just
    // changed.
    UpdateVideoButton(false);
    return WatchAdsBaseView::ClaimVideoAdReward(userObject);
}

void TurntableView::UpdateVideoButton(bool autoCacheVideo) {
    WatchAdsBaseView::UpdateVideoButton(autoCacheVideo);
    if (_watchButton) {
        _watchButton->OnResetStatus();
    }
    ShowWhichText();
}

void TurntableView::ResetTurnRotate() {
    if (const Ref<GameObject> props = Child(kProps)) {
        props->SetLocalRotation(0);
    }
    Stagecraft::Show(Node(), kSelect, false);
}

int TurntableView::RandomRewards() {
    // The draw may be asked for before `StartInit` has fetched the config.
    if (!_turntableConf) {
        _turntableConf = &ConfigManager::GetConfig<TurnTableConfig>();
    }
    LivesData& lives = DataManager::CurrentUser().GetLivesData();
    // Full or endless lives take the life prizes out of the draw. The prize is kept in `_curProp`
    // and `_num` for the payment, the popup and `OnDisable`; the returned slot only chooses the
    // clip and the kind of popup.
    const TurnTableDraw draw = _turntableConf->Draw(lives.IsFullReal() || lives.IsInUnlimitedReal());
    _curProp = draw.Prop;
    _num = draw.Num;
    return draw.Slot;
}

void TurntableView::StartTurnTable() {
    _isAni = true;
    Log::Info("StartTurnTable!!!");
    const int slot = RandomRewards();
    LuckySpinData& spin = Spin();
    // Called once a turn, since the call itself counts the spin. Its answer governs both the
    // payment and the coin event; keep the two under the same condition.
    const bool isDue = spin.Spin();
    if (isDue) {
        // The last argument is false for coins alone: their counter is brought up to date
        // separately, and `OnDisable` does it when the turn is cut short.
        DataManager::GetBagData().Add(_curProp, _num, _curProp != PropID::Gold);
    }
    // Saved before the clip starts, so that closing the view or the game while the wheel turns
    // loses neither the prize nor the count.
    DataManager::SaveUserData();
    if (isDue && _curProp == PropID::Gold) {
        TAManager::CoinsChanged(TAEventCoins(TACoinBonus::LuckySpin, _num));
    }
    // Reported after `Spin`, so the number already includes this turn.
    TAManager::VideoAdCompleted(TAEventVideoAd(TAVideoAdScene::LuckySpin, spin.TurnTableNum));
    const Action<> stopped = Bind(this, [this, slot] {
        _isAni = false;
        Stagecraft::Show(Node(), kSelect, true);
        PopRewardsView(slot);
    });
    if (_turnMainAni) {
        // Slot 3 plays "Ani_Turntable_Rotate03". The fixed zero suits one-digit slots, and the
        // wheel has eight.
        _turnMainAni->Play(fmt::format("Ani_Turntable_Rotate0{}", slot), stopped);
    } else {
        stopped();
    }
}

void TurntableView::PopRewardsView(int id) {
    const Ref<RewardsView> view = AlertManager::Instance().PopView<RewardsView>(AlertType::BigRewardsVeiw);
    const Action<> then = Bind(this, &TurntableView::ShowFlyStar);
    if (!view) {
        // Without a popup the star is sent at once; otherwise the light and a gift box that is due
        // would never follow the spin.
        then();
    } else if (id == TurnTableConfig::SuperSlot) {
        view->UpdateSuperGift(_curProp, _num, then);
    } else {
        view->UpdateRewards(_curProp, _num, then);
    }
}

void TurntableView::ShowFlyStar() {
    // The spin has already raised the progress, so this is the light it earned: progress 7 gives
    // light 2, at index 1. If the star or that light is missing, the lights are set without a
    // flight.
    const int light = LitLights(Spin().TurnProgress);
    if (!_flyStar || light < 1 || light > std::ssize(_energys) || !_energys[light - 1]) {
        UpdateEnergy();
        return;
    }
    // Set again for the star's flight and cleared 0.2 seconds after it lands. Until then
    // `CheckConsentTip` keeps its tip away.
    _isAni = true;
    _flyStar->SetActive(true);
    _flyStar->SetLocalPosition({0, 100, 0});
    const Ref<GameObject> target = _energys[light - 1];
    _flight.Kill();
    _flight = Tween::Move(_flyStar, target->Position(), kStarSeconds)
                  .Ease(Ease::InQuad)
                  .OnComplete(Bind(this, [this, target] {
                      UpdateEnergy();
                      EffectMgr::Instance().CreateTinySparksOverView(target);
                      Tween::Sequence(this).AppendInterval(kSparkLinger).AppendCallback(Bind(this, [this] {
                          _flyStar->SetActive(false);
                          _isAni = false;
                      }));
                  }));
}

void TurntableView::LightUp(int count) {
    for (int light = 0; light < std::ssize(_energys); ++light) {
        if (_energys[light]) {
            // Every light is set, on or off: a count of 3 lights indexes 0 to 2 and darkens the
            // rest, and 0 darkens the whole bar.
            Stagecraft::Show(*_energys[light], "On", light < count);
        }
    }
}

void TurntableView::UpdateEnergy() {
    const LuckySpinData& spin = Spin();
    LightUp(LitLights(spin.TurnProgress));
    // At progress 5 the bar is shown full for 0.2 seconds before the gift box comes up; at 6 a
    // single light is lit and nothing follows.
    if (spin.IsGiftDue()) {
        Tween::Sequence(this).AppendInterval(kGiftPause).AppendCallback(Bind(this, &TurntableView::PopGift));
    }
}

void TurntableView::InitEnergy() {
    const LuckySpinData& spin = Spin();
    LightUp(LitLights(spin.TurnProgress));
    // Brings back a box that was due when the view last closed. One already claimed in this run is
    // not offered again.
    if (spin.IsGiftDue() && !spin.IsGetTurnGift) {
        Tween::Sequence(this).AppendInterval(kGiftPause).AppendCallback(Bind(this, &TurntableView::PopGift));
    }
}

void TurntableView::ReduceEnergy() {
    LightUp(0);
}

void TurntableView::PopGift() {
    Log::Info("PopGift!!!");
    const std::vector<int> rewards = Spin().ReturnGiftRewards();
    if (const Ref<TurntableGift> gift = AlertManager::Instance().PopView<TurntableGift>(AlertType::TurnTableGift)) {
        gift->SetRewardsList(rewards);
    }
    // Only the picture is emptied here; the progress itself is left to the claim. If the box goes
    // unclaimed, the next opening shows the bar full again.
    ReduceEnergy();
}

void TurntableView::ShowWhichText() {
    SetInstruction(Node(), "Container/WatchAD/Text");
}

void TurntableView::OnGiftBtnClick() {
    Log::Info("OnGiftBtnClick!!!");
    if (!IsButtonEnable() || !_tipRoot) {
        return;
    }
    // The button's enabled state doubles as the record of whether the tip is open: disabled means
    // open. A tap outside the tip comes through this method too and so takes this closing branch.
    if (_giftBtn && !_giftBtn->IsEnabled()) {
        HideGiftView();
        return;
    }
    const Ref<GameObject> tip = GetRewardTipGo();
    _tipRoot->SetActive(true);
    if (const Ref<BlankClick> blank = tip ? tip->Get<BlankClick>() : nullptr) {
        blank->Enable(true);
    }
    if (_giftBtn) {
        _giftBtn->SetEnabled(false);
    }
    EffectMgr::PopViewEffect(_tipRoot);
}

bool TurntableView::OnGiftBlankClicked() {
    OnGiftBtnClick();
    return true;
}

void TurntableView::HideGiftView() {
    if (!_tipRoot || !_tipRoot->IsActiveSelf()) {
        return;
    }
    // Uses the stored tip rather than `GetRewardTipGo`, so that closing never builds one.
    if (const Ref<BlankClick> blank = _rewardTipGo ? _rewardTipGo->Get<BlankClick>() : nullptr) {
        blank->Enable(false);
    }
    // The root is switched off only when the closing effect ends, or the effect would not be seen.
    EffectMgr::CloseViewEffect(_tipRoot, Bind(this, [this] { _tipRoot->SetActive(false); }));
    if (_giftBtn) {
        _giftBtn->SetEnabled(true);
    }
}

Ref<GameObject> TurntableView::GetRewardTipGo() {
    // Built on first use and then kept. Its position is fixed by the number of rewards at that
    // moment, while the count and the contents are read again through the callbacks.
    if (!_rewardTipGo) {
        _rewardTipGo = RewardsTip::Make(
            "RewardTip/RewardsTipDown", _tipRoot, GetRewardTipPos(GetFinishRewardsCount()), PropTipType::Right,
            {.Count = Bind(this, [this] { return GetFinishRewardsCount(); }),
             .Fill = Bind(this, [this](const Ref<GameObject>& root) { ShowFinishRewards(root); }),
             .Tapped = Bind(this, [this] { return OnGiftBlankClicked(); })});
    }
    return _rewardTipGo;
}

int TurntableView::GetFinishRewardsCount() {
    // The list is flat, a prop and its number in turn, so eight entries are four rewards.
    return static_cast<int>(Spin().ReturnGiftRewards().size() / 2);
}

void TurntableView::ShowFinishRewards(const Ref<GameObject>& root) {
    PropFactory::ShowTipGiftList(root, Spin().ReturnGiftRewards());
}

void TurntableView::OnClickHelpBtn() {
    AlertManager::Instance().PopView(AlertType::TurnTableHelp);
}

void TurntableView::CheckConsentTip() {
    if (_isAni || AdManager::Instance().IsVideoCached(true) || !_consentTip) {
        return;
    }
    AdManager& ads = AdManager::Instance();
    // The view can open many times, and the flag keeps one pair of listeners. They are added even
    // when the tip isn't shown now, so that a consent form that becomes ready later can still
    // bring it up.
    if (!_isConsentListener) {
        _isConsentListener = true;
        ads.AddListener(AdListenerType::UMPConsentDidCache, Bind(this, &TurntableView::OnConsentUpdateAlertDidCache));
        ads.AddListener(AdListenerType::UMPConsentDidObtain, Bind(this, &TurntableView::OnConsentDidObtain));
    }
    _consentTip->SetActive(ads.IsUMPConsentRejectedAndReadyAgain());
}

void TurntableView::HideConsentTip() {
    if (_consentTip) {
        _consentTip->SetActive(false);
    }
}

void TurntableView::UpdateConsentTip() {
    // This only hides the tip; showing it is left to `CheckConsentTip` and
    // `OnConsentUpdateAlertDidCache`.
    if (AdManager::Instance().IsVideoCached(true)) {
        HideConsentTip();
    }
}

void TurntableView::OnConsentUpdateAlertDidCache() {
    AdManager& ads = AdManager::Instance();
    if (_consentTip && !ads.IsVideoCached(true) && ads.IsUMPConsentRejectedAndReadyAgain()) {
        _consentTip->SetActive(true);
    }
}

void TurntableView::OnConsentDidObtain() {
    AdManager& ads = AdManager::Instance();
    // A refusal also counts as an answer, so acceptance is checked before the tip is taken away.
    if (!ads.IsUMPConsentObtainedAndAccepted()) {
        return;
    }
    HideConsentTip();
    if (!_isAni && ads.IsVideoCached(true)) {
        ads.PrepareVideo();
    }
}

void TurntableView::AdConsentUpdateClicked() {
    AdManager::Instance().ShowUMPConsentOptionsAlert();
}

// ---- The gift box ----

void OpenTurnGift::ShowRewards() {
    // The box is a child of the gift view, so the call is handed up to the nearest `TurntableGift`
    // above it and does nothing if there is none.
    if (const Ref<TurntableGift> gift = Node().GetInParents<TurntableGift>()) {
        gift->ShowRewards();
    }
}

void OpenTurnGift::ShowTapOpen() {
    if (const Ref<TurntableGift> gift = Node().GetInParents<TurntableGift>()) {
        gift->ShowTapOpen();
    }
}

void OpenTurnGift::Expose(Fields& fields) {
    Component::Expose(fields);
    // The methods are published under text names, which the compiler can't check against their
    // users: renaming one means changing each place that calls it by name.
    fields.Method("EnterIdle", Bind(this, &OpenTurnGift::EnterIdle));
    fields.Method("EnterOpened", Bind(this, &OpenTurnGift::EnterOpened));
    fields.Method("ShowRewards", Bind(this, &OpenTurnGift::ShowRewards));
    fields.Method("ShowTapOpen", Bind(this, &OpenTurnGift::ShowTapOpen));
}

void TurntableGift::StartInit() {
    BaseView::StartInit();
    _tapGo = Child("Container/Continue");
    _animator = Child<Animation>("Container/GiftBox");
    _giftControl = Child<OpenTurnGift>("Container/GiftBox");
    _outGo = Child("Container/GiftBox/OutNode");
    _itemAnimation = Child<Animation>("Container/GiftBox/OutNode");
    if (_giftControl) {
        // In this state `OnGetGift` ignores taps; the box reacts only once its status has become
        // `Idle`.
        _giftControl->GiftStatus = GiftType::Showing;
    }
    if (_tapGo) {
        // Hidden by scale rather than switched off, so that `ShowTapOpen` can grow it from zero.
        _tapGo->SetLocalScale({0, 0, 0});
    }
    Stagecraft::Play(SoundEffect::BuildBoxFly);
    HapticHelper::Vibrate(ZDHapticStyle::Light);
}

void TurntableGift::SetRewardsList(const std::vector<Prop>& list) {
    _rewards = list;
    _propNum = static_cast<int>(_rewards.size());
}

void TurntableGift::SetRewardsList(const std::vector<int>& array) {
    // Fewer than two numbers can't hold a prop and its count, so the list stays as it was. With an
    // empty list `GetReward` pays nothing.
    if (array.size() <= 1) {
        return;
    }
    SetRewardsList(PropFactory::ToProps(array));
}

void TurntableGift::ShowTapOpen() {
    constexpr float kGrow = 0.5f;
    constexpr float kPulse = 0.7f;
    constexpr float kPulseScale = 1.1f;
    if (!_tapGo) {
        return;
    }
    _tapTween.Kill();
    // The hint grows once and then pulses without end. The callback puts the pulse into the same
    // `_tapTween`, so that one `Kill` stops whichever of the two is running.
    _tapTween = Tween::Sequence(_tapGo)
                    .Append(Tween::Scale(_tapGo, Vec3(1, 1, 1), kGrow).Ease(Ease::OutBack))
                    .AppendCallback(Bind(this, [this] {
                        _tapTween =
                            Tween::Scale(_tapGo, Vec3(kPulseScale, kPulseScale, 1), kPulse).Loops(-1, LoopType::Yoyo);
                    }));
    StartRoutine(DelayOpenGift());
}

Routine TurntableGift::DelayOpenGift() {
    constexpr float kWait = 5;
    co_await Seconds(kWait);
    // After five seconds the box opens by itself, but only if it is still waiting: a tap may have
    // opened it in the meantime.
    if (_giftControl && _giftControl->GiftStatus == GiftType::Idle && _animator) {
        _animator->Play("Ani_GiftOpen");
    }
}

void TurntableGift::ShowRewards() {
    if (!_outGo) {
        return;
    }
    // The views are kept because `OnGetGift` later makes these same items fly.
    _propViewList = PropFactory::ShowGiftList(_outGo, _rewards);
    _outGo->SetActive(true);
    // The box is open: the next tap takes what it held.
    if (const Ref<ZDLocalizedText> tap = _tapGo ? _tapGo->Get<ZDLocalizedText>() : nullptr) {
        tap->SetLocalizedKey("LuckySpin.TapCollect");
    }
    if (_itemAnimation) {
        // The clip is chosen by the number of prizes: four play "4_Items". A new gift size
        // therefore needs a clip of that name.
        _itemAnimation->Play(fmt::format("{}_Items", _propNum));
    }
    Stagecraft::Play(SoundEffect::OpenBuildBox);
}

void TurntableGift::OnGetGift() {
    if (!_giftControl || IsShowing() || IsDismissing()) {
        return;
    }
    // It takes two taps: the first only plays the opening clip, the second, once the status is
    // `Opened`, pays and closes.
    switch (_giftControl->GiftStatus) {
        case GiftType::Idle:
            if (_animator) {
                _animator->Play("Ani_GiftOpen");
            }
            break;
        case GiftType::Opened:
            // Set before paying, so that another tap while the view closes falls through to the
            // default case.
            _giftControl->GiftStatus = GiftType::Geting;
            GetReward();
            EffectMgr::Instance().RunRewardsFly(_propViewList, {});
            BaseView::OnCloseClicked();
            break;
        default: break;
    }
}

void TurntableGift::GetReward() {
    LuckySpinData& spin = Spin();
    // A second guard besides the status: a box claimed in this run pays nothing more, and an empty
    // list leaves the claim unused.
    if (spin.IsGetTurnGift || _rewards.empty()) {
        return;
    }
    DataManager::GetBagData().Add(_rewards, false);
    spin.ClaimTurntableGift();
    // The claim doesn't save by itself. Saving after both steps puts the prizes and the claim into
    // the same record, so neither is stored without the other.
    DataManager::SaveUserData();
    if (const int coins = PropClassify(_rewards).CoinsCount; coins > 0) {
        TAManager::CoinsChanged(TAEventCoins(TACoinBonus::LuckySpin, coins));
    }
}

void TurntableGift::OnDestroy() {
    // The pulse loops forever and would otherwise outlive the view it scales.
    _tapTween.Kill();
    BaseView::OnDestroy();
}

// ---- Help ----

std::string HelpTurnTableView::Highlight(std::string_view text) {
    // Splits the text at each # and colours every second part: "Get #5# spins" becomes "Get ", "5"
    // and " spins", and only the 5 is wrapped. The marks themselves are dropped.
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', from)) {
        parts.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.emplace_back(text.substr(from));
    constexpr size_t kHighlighted = 2;
    // One mark makes two parts and encloses nothing, so the text is returned unchanged with its
    // mark.
    if (parts.size() <= kHighlighted) {
        return std::string(text);
    }
    std::string joined;
    for (size_t index = 0; index < parts.size(); ++index) {
        joined += index % 2 == 1 ? fmt::format("<color=#0ac400ff>{}</color>", parts[index]) : parts[index];
    }
    return joined;
}

void HelpTurnTableView::ReinvokeInOnEnable() {
    HelpView::ReinvokeInOnEnable();
    const std::string text =
        CommonUtil::FilterEmoji(ZDLocalizedString::Localized("LuckySpin.HelpInfo", "LuckySpinText/LuckySpinText.xml"));
    if (const Ref<Text> title = Child<Text>("Container/Title1")) {
        title->SetText(Highlight(text));
    }
}

// ---- The home button ----

bool TurntableButton::HasWatchNum() const {
    // Looks at the day's count alone, unlike the wheel's own button, which also waits for the rest
    // to end.
    return Spin().HasTurnNum();
}

void TurntableButton::Start() {
    _redPoint = Child("GameObject/RedPoint");
    _showTime = Child("ShowTime");
    _cdTime = _showTime ? _showTime->Child<Text>("CdTime") : nullptr;
    _iconAni = Get<Animation>();
    // Must be set before the call below, which returns at once without it. It also keeps an
    // `OnEnable` that comes before `Start` from working with children not yet found.
    _isFinishStart = true;
    UpdateTurnButton();
    if (turntableBtnState == TurntableBtnState::CdTime || turntableBtnState == TurntableBtnState::NextDay) {
        // Fills in the countdown right away instead of leaving the old text until the next tick of
        // the clock.
        UpdateCdTime();
    }
}

void TurntableButton::OnEnable() {
    ZDEventCenter::Instance().AddListener(DataConstant::UpdateAdsBtnState,
                                          Bind(this, &TurntableButton::UpdateTurnButton));
    SecClock::AddListener(Bind(this, &TurntableButton::OnClolkUpdate));
    if (_isFinishStart) {
        UpdateTurnButton();
        if (turntableBtnState == TurntableBtnState::CdTime || turntableBtnState == TurntableBtnState::NextDay) {
            UpdateCdTime();
        }
    }
}

void TurntableButton::OnDisable() {
    ZDEventCenter::Instance().RemoveListener(DataConstant::UpdateAdsBtnState,
                                             Bind(this, &TurntableButton::UpdateTurnButton));
    SecClock::RemoveListener(Bind(this, &TurntableButton::OnClolkUpdate));
    StopIconAni();
}

void TurntableButton::UpdateTurnButton() {
    if (!_isFinishStart) {
        return;
    }
    const LuckySpinData& spin = Spin();
    const auto show = [this](bool time, bool red) {
        if (_showTime) {
            _showTime->SetActive(time);
        }
        if (_redPoint) {
            _redPoint->SetActive(red);
        }
    };
    // The order of the cases matters: without a cached video neither countdown nor red point is
    // shown, whatever the spins say. After that come the rest between spins, a spin that is ready,
    // and the used-up day.
    if (!AdManager::Instance().IsVideoCached(true)) {
        show(false, false);
        turntableBtnState = TurntableBtnState::NoAD;
    } else if (spin.HasTurnNum() && TimeUtil::Now() < spin.NextTurnTime) {
        show(true, false);
        turntableBtnState = TurntableBtnState::CdTime;
    } else if (spin.HasTurnNum()) {
        show(false, true);
        if (_redPoint) {
            // The badge shows the spins left: with 10 a day and 3 made, it reads 7.
            Stagecraft::Write(*_redPoint, "Num",
                              std::to_string(LuckySpinData::GetMaxTurnTableNum() - spin.TurnTableNum));
        }
        turntableBtnState = TurntableBtnState::Normal;
        ShowIconAni();
        // Leaves before the `StopIconAni` below, so the icon is animated only while a spin is
        // ready.
        return;
    } else {
        show(true, false);
        turntableBtnState = TurntableBtnState::NextDay;
    }
    StopIconAni();
}

void TurntableButton::OnClolkUpdate() {
    if (turntableBtnState == TurntableBtnState::CdTime || turntableBtnState == TurntableBtnState::NextDay) {
        UpdateCdTime();
    }
}

void TurntableButton::UpdateCdTime() {
    _nextTime = Spin().NextTurnTime;
    _remainTime = Spin().ShownRest();
    // When the countdown has run out the state is worked out anew, which can turn the button to
    // its ready look without waiting for an event.
    if (_remainTime <= 0) {
        UpdateTurnButton();
    }
    if (_cdTime) {
        _cdTime->SetText(TimeUtil::SecStringFormat_Activity(_remainTime));
    }
}

void TurntableButton::ShowIconAni() {
    // A routine already under way is kept, since `UpdateTurnButton` can run many times in the
    // ready state and would otherwise stack several loops on one icon.
    if (!Node().IsActive() || _iconAniIE) {
        return;
    }
    _iconAniIE = StartRoutine(DelayShowIconAni());
}

Routine TurntableButton::DelayShowIconAni() {
    constexpr float kFewest = 8;
    constexpr float kMost = 10;
    constexpr float kIdle = 5.666667f;
    // Has no end of its own and runs until it is stopped. Each round gives the standby clip a
    // random 8 to 10 seconds, then the idle clip about 5.7.
    while (true) {
        if (_iconAni) {
            _iconAni->Play("Ani_TurnTableButton_Standby");
        }
        co_await Seconds(Random::Decor().Range(kFewest, kMost));
        if (_iconAni) {
            _iconAni->Play("Ani_TurnTableButton_Idle");
        }
        co_await Seconds(kIdle);
    }
}

// ---- Opening ----

void OpenTurntable(const Action<>& closed) {
    PopThen(AlertType::TurnTableView, closed);
}

}  // namespace Game
